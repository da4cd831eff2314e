/*
 * Runs HTTP jobs through the browser's fetch. Add gives a job an id, starts the fetch and keeps
 * the job in running_; the page's answer comes back by that id through krumbel_fetch_done to Done,
 * which turns it into an outcome in finished_ for TakeFinished to collect. A status of 400 or more
 * counts as failed but keeps its status and body, while a time-out or lost connection reports
 * status 0 and an empty body. Stop ends the running jobs as cancelled.
 */
#include <emscripten.h>

#include <map>
#include <utility>

#include "platform/services/HttpTransport.h"

// The browser's fetch() carries the requests; its answers come back through krumbel_fetch_done
// on the main thread, between animation frames. A page served by the game's server asks it on
// the same origin, so no cross-origin set-up is needed.
// JavaScript inside, which clang-format would take for C++.
// clang-format off
EM_JS(void, krumbel_fetch_start,
      (int id, const char* url, int post, const char* body, int bodyBytes, int timeoutMs), {
    const controller = new AbortController();
    Module.krumbelFetches = Module.krumbelFetches || new Map();
    Module.krumbelFetches.set(id, controller);
    const timer = setTimeout(() => controller.abort("time-out"), timeoutMs);
    const init = {signal: controller.signal, credentials: "same-origin"};
    if (post) {
        init.method = "POST";
        init.headers = {"Content-Type": "application/x-www-form-urlencoded"};
        // slice copies the bytes out of the program's memory, so the request does not depend on
        // the job's buffer, which Add moves right after this call.
        init.body = HEAPU8.slice(body, body + bodyBytes);
    }
    const done = (failed, status, error, bytes) => {
        clearTimeout(timer);
        if (!Module.krumbelFetches.delete(id)) return;
        const errorPtr = allocateUTF8(error);
        const textPtr = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, textPtr);
        _krumbel_fetch_done(id, failed, status, errorPtr, textPtr, bytes.length);
        _free(errorPtr);
        _free(textPtr);
    };
    fetch(UTF8ToString(url), init)
        .then((response) => response.arrayBuffer().then((buffer) => {
            const failed = response.status >= 400 ? 1 : 0;
            done(failed, response.status, failed ? "HTTP " + response.status : "",
                 new Uint8Array(buffer));
        }))
        .catch((reason) => {
            const text = controller.signal.aborted ? "timed out or cancelled"
                                                   : "no connection: " + reason;
            done(1, 0, text, new Uint8Array(0));
        });
});

// Emptying the map makes each aborted fetch find its id gone and report nothing, which leaves the
// outcome to Stop.
EM_JS(void, krumbel_fetch_abort_all, (), {
    if (!Module.krumbelFetches) return;
    for (const controller of Module.krumbelFetches.values()) controller.abort("cancelled");
    Module.krumbelFetches.clear();
});
// clang-format on

namespace engine {
namespace {

class FetchTransport;
// The exported callback gets only an id, so it finds the transport through this pointer.
FetchTransport* gTransport = nullptr;

class FetchTransport : public HttpTransport {
public:
    FetchTransport() { gTransport = this; }
    ~FetchTransport() override {
        // Stop comes first so the page drops its fetches; after that a null pointer makes the
        // callback ignore whatever still arrives.
        Stop();
        gTransport = nullptr;
    }

    void Add(HttpJob job) override {
        const int id = ++lastId_;
        const int timeout = int(job.totalTimeout.count());
        // Must come before the emplace, which moves the job these pointers refer to. The answer
        // cannot overtake the emplace, because promise callbacks run only once this code has
        // returned to the browser.
        krumbel_fetch_start(id, job.url.c_str(), job.post ? 1 : 0, job.body.data(),
                            int(job.body.size()), timeout);
        running_.emplace(id, std::move(job));
    }

    void AddFinished(HttpOutcome outcome) override { finished_.push_back(std::move(outcome)); }

    // Leaves an empty list behind, so each outcome is handed out once.
    std::vector<HttpOutcome> TakeFinished() override { return std::exchange(finished_, {}); }

    // Jobs still running get a cancelled outcome here, so a caller waiting on a request hears of
    // its end at the next TakeFinished.
    void Stop() override {
        krumbel_fetch_abort_all();
        for (const auto& [id, job] : running_)
            finished_.push_back(FailedHttpOutcome(job, kHttpCancelled));
        running_.clear();
    }

    // The browser keeps its own connections and does not tell.
    long ConnectionsOpened() const override { return 0; }

    void Done(int id, bool failed, int status, std::string error, std::string text) {
        const auto found = running_.find(id);
        // An id no longer in running_ has already had its outcome, so a second one is not added.
        if (found == running_.end()) return;
        finished_.push_back(
            HttpOutcome{found->second.request, failed, status, std::move(error), std::move(text)});
        // Erased last, since the outcome above still reads the job's request through `found`.
        running_.erase(found);
    }

private:
    int lastId_ = 0;
    std::map<int, HttpJob> running_;
    std::vector<HttpOutcome> finished_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() {
    return std::make_unique<FetchTransport>();
}

}  // namespace engine

// Both strings are copied here because the page frees its buffers as soon as this returns. The
// body is built from its length, so zero bytes inside it survive.
extern "C" EMSCRIPTEN_KEEPALIVE void krumbel_fetch_done(int id, int failed, int status,
                                                        const char* error, const char* text,
                                                        int textBytes) {
    if (engine::gTransport)
        engine::gTransport->Done(id, failed != 0, status, error,
                                 std::string(text, size_t(textBytes)));
}
