#include "platform/services/OpenUrl.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
std::function<void(const std::string&)>& Opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
}  // namespace

void OpenUrl(const std::string& url) {
    Log::Info("open link: " + url);
    if (Opener()) Opener()(url);
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace engine
