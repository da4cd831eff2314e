#include "platform/web/BrowserServices.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/services/AppQuit.h"
#include "platform/services/Clipboard.h"
#include "platform/services/NetworkUp.h"
#include "platform/services/OpenUrl.h"
#include "platform/services/PageCalls.h"
#include "platform/web/FrameTimes.h"
#include "platform/web/IndexedDbPreferencesStore.h"

// The page's helpers are Module.krumbelPage in page/pre.js.
// JavaScript inside, which clang-format would take for C++.
// clang-format off
EM_JS(void, krumbel_copy_text, (const char* text),
      { Module.krumbelPage.copy(UTF8ToString(text)); });
EM_JS(int, krumbel_share_text, (const char* text),
      { return Module.krumbelPage.share(UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, krumbel_open_link, (const char* url),
      { Module.krumbelPage.openLink(UTF8ToString(url)); });
EM_JS(int, krumbel_online, (), { return navigator.onLine === false ? 0 : 1; });
EM_JS(char*, krumbel_server_url, (), { return allocateUTF8(Module.krumbelPage.serverUrl()); });
EM_JS(char*, krumbel_page_scene, (), { return allocateUTF8(Module.krumbelPage.scene()); });
// clang-format on

namespace engine::web {
namespace {

std::string TakeText(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

void InstallBrowserServices() {
    SetClipboardWriter([](const std::string& text) { krumbel_copy_text(text.c_str()); });
    SetShareSheet([](const std::string& text) { return krumbel_share_text(text.c_str()) != 0; });
    SetUrlOpener([](const std::string& url) { krumbel_open_link(url.c_str()); });
    SetCanQuit(false);
    RegisterPageCall("frameTimes", [](const std::string&) { return FrameTimes::TakeSummary(); });
}

std::unique_ptr<PreferencesStore> OpenBrowserPreferences() {
    return std::make_unique<IndexedDbPreferencesStore>();
}

std::string PageServerUrl() {
    return TakeText(krumbel_server_url());
}

std::vector<std::string> PageArguments() {
    const std::string scene = TakeText(krumbel_page_scene());
    if (scene.empty()) return {};
    return {"--scene", scene};
}

}  // namespace engine::web

namespace engine {

bool NetworkUp() {
    return krumbel_online() != 0;
}

}  // namespace engine

// The page's one way into the game: a registered call by name, its answer as text (kept until
// the next call). An unknown name answers "unknown call".
extern "C" EMSCRIPTEN_KEEPALIVE const char* krumbel_page_call(const char* name,
                                                              const char* argument) {
    static std::string answer;
    answer = engine::RunPageCall(name, argument).value_or("unknown call");
    return answer.c_str();
}
