#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/services/HttpTransport.h"

namespace engine {
namespace {

// Far above any board list the server sends; a runaway answer must not eat the memory.
constexpr size_t kMaxAnswerBytes = 32u << 20;

struct AnswerBody {
    std::string text;
    bool tooLarge = false;
};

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

// Runs requests one after another on a single worker thread that keeps its connection for reuse.
class CurlTransport : public HttpTransport {
public:
    CurlTransport() {
        // curl's global set-up is not thread-safe, so it runs here on the main thread, before
        // any worker exists. It is never undone: other code in the process may still use curl
        // at exit.
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    ~CurlTransport() override { Stop(); }

    void Add(HttpJob job) override {
        std::lock_guard lock(mutex);
        if (!thread.joinable()) {
            stopping = false;
            thread = std::thread([this] { Run(); });
        }
        queue.push_back(std::move(job));
        wake.notify_one();
    }

    long ConnectionsOpened() const override { return connectionsOpened; }

    void AddFinished(HttpOutcome outcome) override {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
    }

    std::vector<HttpOutcome> TakeFinished() override {
        std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

    // Aborts the running transfer, fails every queued one and joins the thread.
    void Stop() override {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
        std::lock_guard lock(mutex);
        for (const HttpJob& job : queue) finished.push_back(FailedHttpOutcome(job, kHttpCancelled));
        queue.clear();
    }

private:
    void Run() {
        CURL* curl = curl_easy_init();
        for (;;) {
            HttpJob job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) break;
                job = std::move(queue.front());
                queue.pop_front();
            }
            HttpOutcome outcome = curl != nullptr
                                      ? Perform(curl, job)
                                      : FailedHttpOutcome(job, "curl could not be started");
            std::lock_guard lock(mutex);
            finished.push_back(std::move(outcome));
        }
        curl_easy_cleanup(curl);
    }

    HttpOutcome Perform(CURL* curl, const HttpJob& job) {
        char errorText[CURL_ERROR_SIZE] = "";
        AnswerBody body;
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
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
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
        if (job.post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.body.size()));
        }

        const CURLcode code = curl_easy_perform(curl);
        long status = 0, connects = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
        connectionsOpened += connects;
        // Drops the handle's pointers into this frame; its open connections stay for reuse.
        curl_easy_reset(curl);
        if (code != CURLE_OK) {
            if (code == CURLE_ABORTED_BY_CALLBACK && stopping)
                return FailedHttpOutcome(job, kHttpCancelled);
            if (body.tooLarge)
                return FailedHttpOutcome(
                    job, "answer larger than " + std::to_string(kMaxAnswerBytes >> 20) + " MiB");
            return FailedHttpOutcome(job,
                                     errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
        }
        HttpOutcome outcome{job.request, false, int(status), "", std::move(body.text)};
        if (status >= 400) {
            outcome.failed = true;
            outcome.error = "HTTP " + std::to_string(status);
        }
        return outcome;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<HttpJob> queue;
    std::vector<HttpOutcome> finished;
    std::atomic<bool> stopping = false;
    std::thread thread;
    std::atomic<long> connectionsOpened = 0;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() {
    return std::make_unique<CurlTransport>();
}

}  // namespace engine
