/*
 * Stands in for a real renderer in tests: drawing calls are appended to one list, which a test
 * then reads as a whole or filtered by kind. Clear empties the list, so it holds what was drawn
 * since the last Clear. Nothing is put on a screen.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/RenderBackend.h"
#include "platform/ui/Utf8.h"

// Records the UI's draw calls in order. Every character is half the font size wide, so text
// layouts can be worked out by hand.
class RecordingRenderBackend : public engine::RenderBackend {
public:
    enum class Kind { Fill, Texture, Text, Clip, ClearClip };
    struct Call {
        Kind kind;
        engine::RectF rect{};  // Text: x, y of the line box and the measured width
        engine::Color color{};
        std::string text{};
        bool bold = false;
        engine::TextureId texture = 0;
    };

    int Width() const override { return 1920; }
    int Height() const override { return 1080; }
    // Textures share the id 1, so a test cannot tell them apart by it.
    engine::TextureId CreateTexture(const engine::Image&) override { return 1; }
    void Clear(engine::Color) override { calls.clear(); }
    void DrawTexture(engine::TextureId texture, const engine::RectF& dst, float, bool,
                     engine::Color tint) override {
        calls.push_back({Kind::Texture, dst, tint, "", false, texture});
    }
    void FillRect(const engine::RectF& rect, engine::Color color) override {
        calls.push_back({Kind::Fill, rect, color});
    }
    float MeasureText(const std::string& utf8, float sizePx, bool) override {
        // Counts letters, not bytes: four letters at size 20 measure 4 * 20 * 0.5 = 40.
        return float(engine::ui::utf8::CountCharacters(utf8)) * sizePx * 0.5f;
    }
    void DrawText(const std::string& utf8, float x, float y, float sizePx, bool bold,
                  engine::Color color) override {
        // The height of the line box is the font size itself.
        calls.push_back(
            {Kind::Text, {x, y, MeasureText(utf8, sizePx, bold), sizePx}, color, utf8, bold});
    }
    void SetClip(const engine::RectF& rect) override { calls.push_back({Kind::Clip, rect}); }
    void ClearClip() override { calls.push_back({Kind::ClearClip}); }
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    // Returns copies in draw order, so the positions in the result tell which call came first.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> out;
        for (const Call& call : calls)
            if (call.kind == kind) out.push_back(call);
        return out;
    }

    std::vector<Call> calls;
};
