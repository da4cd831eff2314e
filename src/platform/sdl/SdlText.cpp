/*
 * Measures and draws UTF-8 text with two caches, one of open fonts and one of rendered strings.
 * Draw rounds the size, gets the string's texture, rendering it on first use, then tints and
 * copies it. Measure needs only the font and makes no texture. When a font cannot be opened,
 * widths are 0, nothing is drawn and the reason is logged once.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/sdl/SdlColor.h"

namespace engine {
namespace {

// Font sizes are whole pixels; nonsense sizes draw nothing.
std::optional<int> PixelSize(float sizePx) {
    // Rejects zero, negative, NaN and infinite sizes. Of the rest, 15.5 becomes 16, 0.3 is raised
    // to 1 and 5000 is cut to 1024.
    if (!(sizePx > 0) || !std::isfinite(sizePx)) return std::nullopt;
    return std::clamp(int(std::lround(sizePx)), 1, SdlText::kMaxSizePx);
}

}  // namespace

size_t SdlText::TextKeyHash::operator()(const TextKey& key) const {
    // The size is shifted left by one to leave the lowest bit for bold, so 16 px gives 32 regular
    // and 33 bold before the text's hash is mixed in.
    return std::hash<std::string>()(key.text) ^ (size_t(key.sizePx) << 1) ^ size_t(key.bold);
}

SdlText::SdlText(SDL_Renderer* renderer, FontFiles files)
    : renderer(renderer),
      files(std::move(files)),
      fonts(kFontCacheCapacity),
      textures(kTextureCacheCapacity) {}

float SdlText::Measure(const std::string& utf8, float sizePx, bool bold) {
    const std::optional<int> size = PixelSize(sizePx);
    if (utf8.empty() || !size) return 0;
    TTF_Font* font = Font(*size, bold);
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return 0;
    return float(width);
}

void SdlText::Draw(const std::string& utf8, float x, float y, float sizePx, bool bold,
                   Color color) {
    const std::optional<int> size = PixelSize(sizePx);
    if (utf8.empty() || !size) return;
    const TextTexture* text = Texture({utf8, *size, bold});
    if (!text) return;
    const SDL_Color c = ToSdlColor(color);
    SDL_SetTextureColorMod(text->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture.get(), c.a);
    // The destination has the size the text was rendered at, so glyphs are not scaled.
    const SDL_FRect dst{x, y, float(text->width), float(text->height)};
    SDL_RenderCopyF(renderer, text->texture.get(), nullptr, &dst);
}

TTF_Font* SdlText::Font(int sizePx, bool bold) {
    // Packs size and face into one unique number: 16 px is 32 regular and 33 bold.
    const int key = sizePx * 2 + (bold ? 1 : 0);
    // A found entry may itself hold a null font, the record of an earlier failure, so callers must
    // still check the result.
    if (FontPtr* cached = fonts.Find(key)) return cached->get();
    // A failure is cached too, so a missing or broken font is not looked for every frame.
    return fonts.Insert(key, OpenFont(sizePx, bold)).get();
}

FontPtr SdlText::OpenFont(int sizePx, bool bold) {
    // The regular face is required even for bold text.
    if (files.regular.empty()) {
        ReportOnce(Log::Level::Error, std::string("text: font ") + FontFiles::kRegularName +
                                          " not found; text is not drawn (set KRUMBEL_FONT_DIR)");
        return nullptr;
    }
    // Without the bold face, SDL_ttf emboldens the regular one.
    const bool synthesiseBold = bold && files.bold.empty();
    if (synthesiseBold)
        ReportOnce(Log::Level::Warning, std::string("text: font ") + FontFiles::kBoldName +
                                            " not found; using " + FontFiles::kRegularName);
    const std::string& path = bold && !synthesiseBold ? files.bold : files.regular;
    FontPtr font(TTF_OpenFont(path.c_str(), sizePx));
    if (!font) {
        ReportOnce(Log::Level::Error, "text: cannot open " + path + "; text is not drawn");
        return nullptr;
    }
    // The style belongs to this font object alone; the regular face of the same size has its own
    // cache entry and stays plain.
    if (synthesiseBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

const SdlText::TextTexture* SdlText::Texture(const TextKey& key) {
    if (const TextTexture* cached = textures.Find(key)) return cached;
    TTF_Font* font = Font(key.sizePx, key.bold);
    if (!font) return nullptr;
    // The colour mod multiplies each pixel, so white glyphs take on exactly the colour asked for,
    // and one texture serves every colour.
    SurfacePtr surface(
        TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    // Only successes are stored, so a string that failed to render is tried again at the next
    // draw.
    return &textures.Insert(key, {std::move(texture), surface->w, surface->h});
}

void SdlText::ReportOnce(Log::Level level, const std::string& message) {
    // insert reports true only for a message not seen before. Messages that name different files
    // count as different, so each is logged once.
    if (reported.insert(message).second) Log::Write(level, message);
}

}  // namespace engine
