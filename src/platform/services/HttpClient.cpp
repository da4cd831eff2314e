/*
 * Runs HTTP transfers on a background thread and delivers their results on the thread that calls
 * Poll. Get and PostForm queue a Job, the worker turns it into an Outcome, and Poll copies that
 * into the caller's HttpRequest. The worker never touches a request's fields, so those need no
 * lock; the mutex guards only the job queue and the list of finished outcomes. Cancelled and
 * refused requests take the same way back, so they too stay unfinished until the next Poll.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Far above any board list the server sends; a runaway answer must not eat the memory.
constexpr size_t kMaxAnswerBytes = 32u << 20;
constexpr const char* kCancelled = "cancelled: the HTTP client was shut down";

// Carries copies of all the worker needs, including the time-outs in force when the request was
// made. The weak pointer lets a caller drop a request without the queue keeping it alive.
struct Job {
    std::weak_ptr<HttpRequest> request;
    std::string url;
    bool post = false;
    std::string body;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds totalTimeout;
};

struct Outcome {
    std::weak_ptr<HttpRequest> request;
    bool failed = false;
    int status = 0;
    std::string error;
    std::string text;
};

Outcome FailedOutcome(const Job& job, std::string error) {
    return Outcome{job.request, true, 0, std::move(error), ""};
}

// Form encoding keeps letters, digits and "*-._", writes a space as "+" and escapes every other
// byte, so UTF-8 text arrives byte for byte.
void AppendFormEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The bytes must be unsigned: a negative char would give a negative index into kHex. "é" is
    // the bytes C3 A9 and becomes "%C3%A9".
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

struct AnswerBody {
    std::string text;
    bool tooLarge = false;
};

// curl calls this once per received chunk. Returning fewer bytes than were offered makes curl
// abort the transfer, and tooLarge lets Perform tell this case from other write errors.
size_t AppendAnswer(char* data, size_t size, size_t count, void* userdata) {
    auto* body = static_cast<AnswerBody*>(userdata);
    const size_t bytes = size * count;
    if (body->text.size() + bytes > kMaxAnswerBytes) {
        body->tooLarge = true;
        return 0;
    }
    body->text.append(data, bytes);
    return bytes;
}

// Lets a shutdown abort the transfer in progress instead of waiting out its time-out.
int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

}  // namespace

// The single thread that runs the transfers, one at a time, through one reused curl handle.
class HttpClient::Worker {
public:
    ~Worker() { Stop(); }

    void Add(Job job) {
        std::lock_guard lock(mutex);
        // The thread starts with the first job, and again with the first job after a Stop, which
        // is why `stopping` is reset here. The lock is still held, so the new thread cannot look
        // at the queue before the job is in it.
        if (!thread.joinable()) {
            stopping = false;
            thread = std::thread([this] { Run(); });
        }
        queue.push_back(std::move(job));
        wake.notify_one();
    }

    long ConnectionsOpened() const { return connectionsOpened; }

    void AddFinished(Outcome outcome) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
    }

    std::vector<Outcome> TakeFinished() {
        std::lock_guard lock(mutex);
        // Leaves an empty list behind, so each outcome is handed out once and Poll can work
        // through them without the lock.
        return std::exchange(finished, {});
    }

    // Aborts the running transfer, fails every queued one and joins the thread.
    void Stop() {
        {
            // Setting the flag under the mutex keeps the worker from missing the wake-up between
            // testing its condition and going to sleep.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // The mutex must be free during the join, because the worker takes it to store its last
        // outcome.
        if (thread.joinable()) thread.join();
        std::lock_guard lock(mutex);
        for (const Job& job : queue) finished.push_back(FailedOutcome(job, kCancelled));
        queue.clear();
    }

private:
    void Run() {
        CURL* curl = curl_easy_init();
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                // Stopping wins over waiting jobs; those stay in the queue for Stop to fail after
                // the join.
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) break;
                job = std::move(queue.front());
                queue.pop_front();
            }
            // The transfer runs without the mutex, so adding requests and polling do not wait for
            // the network.
            Outcome outcome = curl != nullptr ? Perform(curl, job)
                                              : FailedOutcome(job, "curl could not be started");
            std::lock_guard lock(mutex);
            finished.push_back(std::move(outcome));
        }
        curl_easy_cleanup(curl);
    }

    Outcome Perform(CURL* curl, const Job& job) {
        char errorText[CURL_ERROR_SIZE] = "";
        AnswerBody body;
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        // URLs with another scheme, such as file:, fail instead of being opened.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise curl times out name look-ups with SIGALRM, which is unsafe off the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(job.connectTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(job.totalTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "krumbel");
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendAnswer);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        // Progress reporting is off by default, and without it curl would never call
        // AbortWhenStopping.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
        if (job.post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // curl keeps only the pointer to the body, so `job` has to outlive the transfer; the
            // explicit size spares curl from measuring the text.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.body.size()));
        }

        const CURLcode code = curl_easy_perform(curl);
        long status = 0, connects = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Counts the new connections this transfer needed, which is 0 when an open one was reused.
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
        connectionsOpened += connects;
        // Drops the handle's pointers into this frame; its open connections stay for reuse.
        curl_easy_reset(curl);
        if (code != CURLE_OK) {
            // A shutdown gets its own message; the size limit is tested next, since curl itself
            // would only report a write error.
            if (code == CURLE_ABORTED_BY_CALLBACK && stopping)
                return FailedOutcome(job, kCancelled);
            if (body.tooLarge)
                return FailedOutcome(
                    job, "answer larger than " + std::to_string(kMaxAnswerBytes >> 20) + " MiB");
            return FailedOutcome(job, errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
        }
        Outcome outcome{job.request, false, int(status), "", std::move(body.text)};
        // To curl an error status is still a successful transfer, so it is judged here. A 404
        // gives a failed outcome with "HTTP 404" and keeps the answer's text.
        if (status >= 400) {
            outcome.failed = true;
            outcome.error = "HTTP " + std::to_string(status);
        }
        return outcome;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<Outcome> finished;
    std::atomic<bool> stopping = false;
    std::thread thread;
    std::atomic<long> connectionsOpened = 0;
};

std::string FormUrlEncode(const FormFields& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '&';
        AppendFormEscaped(out, fields[i].first);
        out += '=';
        AppendFormEscaped(out, fields[i].second);
    }
    return out;
}

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {
    // curl's global set-up is not thread-safe, so it runs here on the main thread, before any
    // worker exists. It is never undone: other code in the process may still use curl at exit.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    Shutdown();
}

HttpClient& HttpClient::Instance() {
    static HttpClient instance;
    return instance;
}

std::shared_ptr<HttpRequest> HttpClient::Enqueue(const std::string& url, bool post,
                                                 std::string body) {
    auto request = std::make_shared<HttpRequest>();
    // The job holds only a weak pointer, so the returned pointer is what keeps the request alive;
    // a caller that drops it never sees the answer.
    worker->Add(Job{request, url, post, std::move(body), connectTimeout, totalTimeout});
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
    return Enqueue(url, false, "");
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url,
                                                  const FormFields& fields) {
    return Enqueue(url, true, FormUrlEncode(fields));
}

std::shared_ptr<HttpRequest> HttpClient::Refuse(const std::string& error) {
    auto request = std::make_shared<HttpRequest>();
    // Goes straight to the finished list, so no worker thread is started for it.
    worker->AddFinished(Outcome{request, true, 0, error, ""});
    return request;
}

void HttpClient::Poll() {
    for (Outcome& outcome : worker->TakeFinished()) {
        // A request nobody holds any more was still sent; only its answer is dropped.
        const std::shared_ptr<HttpRequest> request = outcome.request.lock();
        if (!request) continue;
        request->failed = outcome.failed;
        request->status = outcome.status;
        request->error = std::move(outcome.error);
        request->text = std::move(outcome.text);
        request->done = true;
    }
}

void HttpClient::Shutdown() {
    // Queued and aborted jobs now wait in the finished list, so one more Poll is needed before
    // their requests read as done.
    worker->Stop();
}

long HttpClient::ConnectionsOpened() const {
    return worker->ConnectionsOpened();
}

void HttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    connectTimeout = connect;
    totalTimeout = total;
}

}  // namespace engine
