#include "platform/sdl/SdlSystem.h"

#include <SDL2/SDL.h>

namespace engine {

std::vector<std::string> SdlPreferredLocales() {
    std::vector<std::string> out;
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // Here SDL has no system list: it reads LANG before LANGUAGE, the other way round from
    // gettext, which DeviceLanguages follows on its own.
#else
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string name = l->language;
        if (l->country) name += std::string("_") + l->country;
        out.push_back(name);
    }
    SDL_free(locales);
#endif
    return out;
}

}  // namespace engine

namespace engine {

void SdlOpenUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlSetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
