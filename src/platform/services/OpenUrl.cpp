/*
 * Logs and remembers each requested link, then hands it to the installed opener, if there is one.
 */
#include "platform/services/OpenUrl.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
std::string& Last() {
    static std::string last;
    return last;
}
}  // namespace

void OpenUrl(const std::string& url) {
    Log::Info("open link: " + url);
    Last() = url;
    // Calling an empty std::function throws, so a missing opener is skipped.
    if (Opener()) Opener()(url);
}

const std::string& LastOpenedUrl() {
    return Last();
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace engine
