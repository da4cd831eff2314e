/*
 * Stands in for a real render backend in tests: instead of drawing, it appends texture draws and
 * filled rectangles to public lists in call order. Clear empties both lists, so after a render
 * that begins with a clear they hold just that frame, while the recorded textures pile up over the
 * backend's life.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/RenderBackend.h"

// Records what a renderer was asked to draw; each texture remembers its image's first pixel so a
// test can tell which frame a draw call showed.
class FakeRenderBackend : public engine::RenderBackend {
public:
    struct DrawCall {
        engine::TextureId texture;
        engine::RectF dst;
        float rotation;
        bool flipX;
        engine::Color tint;
    };

    FakeRenderBackend(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    engine::TextureId CreateTexture(const engine::Image& image) override {
        texturePixels.push_back(image.pixels.empty() ? 0 : image.pixels[0]);
        // The id is the count after the push, so ids start at 1 and the first texture sits at
        // index 0; PixelOf takes the 1 off again.
        return engine::TextureId(texturePixels.size());
    }
    void Clear(engine::Color color) override {
        clearColor = color;
        draws.clear();
        fills.clear();
    }
    void DrawTexture(engine::TextureId texture, const engine::RectF& dst, float rotationDegrees,
                     bool flipX, engine::Color tint) override {
        draws.push_back({texture, dst, rotationDegrees, flipX, tint});
    }
    void FillRect(const engine::RectF& rect, engine::Color color) override {
        fills.push_back({rect, color});
    }
    float MeasureText(const std::string& utf8, float sizePx, bool) override {
        // Each byte counts as half the text size: four bytes at 20 pixels measure 40, and a letter
        // of two UTF-8 bytes counts twice.
        return float(utf8.size()) * sizePx * 0.5f;
    }
    void DrawText(const std::string&, float, float, float, bool, engine::Color) override {}
    void SetClip(const engine::RectF&) override {}
    void ClearClip() override {}
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    // The first pixel of the image behind a draw call's texture.
    uint32_t PixelOf(const DrawCall& call) const { return texturePixels[size_t(call.texture - 1)]; }

    std::vector<uint32_t> texturePixels;
    std::vector<DrawCall> draws;
    std::vector<std::pair<engine::RectF, engine::Color>> fills;
    engine::Color clearColor{};

private:
    int width_, height_;
};
