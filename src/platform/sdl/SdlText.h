#pragma once
#include <SDL2/SDL.h>

#include <set>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {

// UI text through SDL_ttf. Each (text, size, face) is rendered once in white and kept as a
// texture; colour comes from the texture's colour mod. Without a font file, text is skipped.
class SdlText {
public:
    static constexpr size_t kTextureCacheCapacity = 256;
    static constexpr size_t kFontCacheCapacity = 16;  // sizes in use at once
    static constexpr int kMaxSizePx = 1024;           // guards against absurd glyph bitmaps

    SdlText(SDL_Renderer* renderer, FontFiles files);

    float Measure(const std::string& utf8, float sizePx, bool bold);
    // (x, y) is the top left of the line box.
    void Draw(const std::string& utf8, float x, float y, float sizePx, bool bold, Color color);
    size_t CachedTextureCount() const { return textures.Size(); }

private:
    struct TextKey {
        std::string text;
        int sizePx = 0;
        bool bold = false;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& key) const;
    };
    struct TextTexture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    TTF_Font* Font(int sizePx, bool bold);
    FontPtr OpenFont(int sizePx, bool bold);
    const TextTexture* Texture(const TextKey& key);
    void ReportOnce(Log::Level level, const std::string& message);

    SDL_Renderer* renderer;
    FontFiles files;
    LruCache<int, FontPtr> fonts;
    LruCache<TextKey, TextTexture, TextKeyHash> textures;
    std::set<std::string> reported;
};

}  // namespace engine
