/*
 * Checks what the UI hands to a render backend: the order of draw calls, their colours, rects and
 * textures, and how text is aligned, wrapped and shrunk. Each test builds objects under the
 * fixture's canvas, draws them into a recording backend and reads the calls back by kind. Changes
 * to fields such as colour, alignment or text are expected to show at the next draw without a
 * world step, while a press needs the frame that the pointer helpers run. Call order matters,
 * since later calls paint over earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RecordingRenderBackend.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using engine::Color;
using engine::Object;
using engine::ui::CreatePanel;
using engine::ui::HorizontalAlign;
using engine::ui::UiText;
using engine::ui::VerticalAlign;
using Kind = RecordingRenderBackend::Kind;

namespace {

class UiDrawTest : public UiFixture {
protected:
    RecordingRenderBackend renderer;

    // Old calls are dropped first, so counts and indexes such as `Of(Kind::Fill)[0]` refer to this
    // draw alone.
    void Draw() {
        renderer.calls.clear();
        ui->Draw(renderer);
    }
    // Tests give each panel its own red value, so the list of reds shows which panels were drawn
    // and in what order.
    std::vector<float> FillReds() {
        std::vector<float> reds;
        for (const auto& call : renderer.Of(Kind::Fill)) reds.push_back(call.color.r);
        return reds;
    }
    // Uses font size 20 in a 200 x 100 rect at (100, 100); the expected positions and sizes in the
    // text tests follow from these numbers.
    UiText* AddText(const std::string& text, HorizontalAlign h, VerticalAlign v) {
        UiText* label = engine::ui::CreateText(canvas, "Label", text, 20, Box(100, 100, 200, 100));
        label->horizontal = h;
        label->vertical = v;
        return label;
    }
};

TEST_F(UiDrawTest, ParentsBeforeChildrenAndSiblingsInOrder) {
    Object* a = CreatePanel(canvas, "A", Box(0, 0, 100, 100), {0.1f, 0, 0, 1});
    CreatePanel(a, "A1", Box(0, 0, 50, 50), {0.2f, 0, 0, 1});
    CreatePanel(canvas, "B", Box(0, 0, 100, 100), {0.3f, 0, 0, 1});
    Draw();
    EXPECT_EQ(FillReds(), (std::vector<float>{0.1f, 0.2f, 0.3f}));

    // Moving A to the end takes its child along: B (0.3) comes first, then A (0.1) and A1 (0.2).
    a->SetAsLastSibling();
    Draw();
    EXPECT_EQ(FillReds(), (std::vector<float>{0.3f, 0.1f, 0.2f}));
}

TEST_F(UiDrawTest, SkipsInactiveObjectsAndThoseWithoutARectTransform) {
    CreatePanel(canvas, "Hidden", Box(0, 0, 100, 100), {0.1f, 0, 0, 1})->SetActive(false);
    // Loose has an image but no rect, so neither it nor the panel below it is drawn, although that
    // panel has a rect of its own.
    Object* loose = world.CreateObject("Loose");
    loose->SetParent(canvas);
    loose->AddComponent<engine::ui::UiImage>();
    CreatePanel(loose, "UnderLoose", Box(0, 0, 10, 10), {0.2f, 0, 0, 1});
    CreatePanel(canvas, "Shown", Box(0, 0, 100, 100), {0.3f, 0, 0, 1});
    Draw();
    EXPECT_EQ(FillReds(), (std::vector<float>{0.3f}));
}

// The first fill is the button's background. Holding it scales red by 0.78; switching off
// `interactable` halves the alpha instead. The release in between keeps the pressed look out of
// the second check.
TEST_F(UiDrawTest, ButtonLooksPressedWhileHeldAndDimmedWhenNotInteractable) {
    auto* button = engine::ui::CreateButton(canvas, "Play", "Play", nullptr, Box(0, 0, 200, 100));
    const Color base = button->gameObject().GetComponent<engine::ui::UiImage>()->color;
    Draw();
    EXPECT_FLOAT_EQ(renderer.Of(Kind::Fill)[0].color.r, base.r);

    Press(50, 50);
    Draw();
    EXPECT_FLOAT_EQ(renderer.Of(Kind::Fill)[0].color.r, base.r * 0.78f);
    Release(50, 50);

    button->interactable = false;
    Draw();
    EXPECT_FLOAT_EQ(renderer.Of(Kind::Fill)[0].color.a, base.a * 0.5f);
    // The label dims with its button.
    ASSERT_EQ(renderer.Of(Kind::Text).size(), 1u);
    EXPECT_FLOAT_EQ(renderer.Of(Kind::Text)[0].color.a, 0.5f);
}

TEST_F(UiDrawTest, ShadowDrawsAnOffsetCopyFirstAndCanBeSwitchedOff) {
    Object* panel = CreatePanel(canvas, "Panel", Box(100, 100, 50, 50), {1, 1, 1, 0.8f});
    auto* shadow = panel->AddComponent<engine::ui::Shadow>();
    Draw();
    // The shadow lies 3 px right and down of the panel at 100, and its alpha of 0.4 is half the
    // panel's 0.8. It has to come first, or it would cover the panel.
    const auto fills = renderer.Of(Kind::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[0].rect.x, 103);
    EXPECT_FLOAT_EQ(fills[0].rect.y, 103);
    EXPECT_EQ(fills[0].color, (Color{0, 0, 0, 0.4f}));
    EXPECT_FLOAT_EQ(fills[1].rect.x, 100);

    shadow->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer.Of(Kind::Fill).size(), 1u);

    UiText* label = AddText("hi", HorizontalAlign::Left, VerticalAlign::Top);
    label->gameObject().AddComponent<engine::ui::Shadow>();
    Draw();
    EXPECT_EQ(renderer.Of(Kind::Text).size(), 2u);
}

TEST_F(UiDrawTest, AnOutlineDrawsTheTextInItsColourAllRoundFirst) {
    UiText* label = AddText("+1", HorizontalAlign::Left, VerticalAlign::Top);
    label->color = {0, 1, 0, 0.5f};
    auto* outline = label->gameObject().AddComponent<engine::ui::Outline>();
    outline->effectDistance = 2;
    Draw();
    const auto texts = renderer.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    // Eight copies surround the text, each 2 px away on its larger axis, so a corner copy at (2,
    // 2) passes just as an edge copy at (2, 0) does. They carry the label's alpha of 0.5, and the
    // label itself is drawn last, on top.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(texts[i].color, (Color{0, 0, 0, 0.5f})) << i;
        EXPECT_FLOAT_EQ(
            std::max(std::fabs(texts[i].rect.x - 100), std::fabs(texts[i].rect.y - 100)), 2)
            << i;
    }
    EXPECT_EQ(texts[8].color, label->color);
    EXPECT_FLOAT_EQ(texts[8].rect.x, 100);
}

TEST_F(UiDrawTest, SpriteComesFromTheTextureProviderOrFallsBackToTheRect) {
    // A texture id of 0 means there is no such image, so that panel is drawn as a plain fill. The
    // provider is static and outlives the test's objects; the fixture's destructor resets it for
    // the next test.
    engine::ui::UiSystem::textureProvider = [](const std::string& name) {
        return name == "Icons/Star" ? 7 : 0;
    };
    CreatePanel(canvas, "Star")->GetComponent<engine::ui::UiImage>()->sprite = "Icons/Star";
    CreatePanel(canvas, "Missing")->GetComponent<engine::ui::UiImage>()->sprite = "Icons/None";
    Draw();
    ASSERT_EQ(renderer.Of(Kind::Texture).size(), 1u);
    EXPECT_EQ(renderer.Of(Kind::Texture)[0].texture, 7);
    EXPECT_EQ(renderer.Of(Kind::Fill).size(), 1u);
}

TEST_F(UiDrawTest, TextIsAlignedInItsRect) {
    // Font size 20: ten pixels a character, lines 24 pixels apart; the rect is 200 x 100 at
    // (100, 100).
    const struct {
        HorizontalAlign h;
        VerticalAlign v;
        float x, y;
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 100, 100},
        {HorizontalAlign::Center, VerticalAlign::Middle, 190, 138},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 280, 176},
    };
    // "ab" is 20 x 24 pixels. Centred, it starts at 100 + (200 - 20) / 2 = 190 and 100 + (100 -
    // 24) / 2 = 138; at the right and bottom, at 300 - 20 = 280 and 200 - 24 = 176.
    UiText* label = AddText("ab", HorizontalAlign::Left, VerticalAlign::Top);
    for (const auto& c : cases) {
        label->horizontal = c.h;
        label->vertical = c.v;
        Draw();
        const auto texts = renderer.Of(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_FLOAT_EQ(texts[0].rect.x, c.x);
        EXPECT_FLOAT_EQ(texts[0].rect.y, c.y);
    }
}

TEST_F(UiDrawTest, TextWrapsWithinItsRectAndDrawsBoldRuns) {
    AddText("<b>Score</b>: 12 points, well done", HorizontalAlign::Left, VerticalAlign::Top);
    Draw();
    // Tags take no width: "Score" is 50 px, so the next run starts at x 150. That run brings the
    // line to 170 px, and " well" would make it 220, so the text breaks there, loses the space and
    // goes on 24 px lower.
    const auto texts = renderer.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Score");
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[1].text, ": 12 points,");
    EXPECT_FALSE(texts[1].bold);
    EXPECT_FLOAT_EQ(texts[1].rect.x, 150);
    EXPECT_EQ(texts[2].text, "well done");
    EXPECT_FLOAT_EQ(texts[2].rect.y, 124);
}

TEST_F(UiDrawTest, PlainTextShowsItsTags) {
    UiText* label = AddText("<b>x</b>", HorizontalAlign::Left, VerticalAlign::Top);
    label->richText = false;
    Draw();
    ASSERT_EQ(renderer.Of(Kind::Text).size(), 1u);
    EXPECT_EQ(renderer.Of(Kind::Text)[0].text, "<b>x</b>");
}

TEST_F(UiDrawTest, ShrinkToFitDrawsALongLabelSmallerOnOneLine) {
    // 200 pixels wide at 10 pixels a character: 20 characters fit at the set size.
    const struct {
        const char* text;
        float size;
    } cases[] = {{"short", 20},
                 {"exactly twenty chars", 20},
                 {"forty characters of a long translation!!", 10}};
    UiText* label = AddText("", HorizontalAlign::Center, VerticalAlign::Middle);
    label->wordWrap = false;
    label->shrinkToFit = true;
    for (const auto& c : cases) {
        label->text = c.text;
        Draw();
        const auto texts = renderer.Of(Kind::Text);
        ASSERT_EQ(texts.size(), 1u) << c.text;
        // The recorded height is the font size, not the line height. Forty characters need 400 px
        // at size 20, so the size halves to 10.
        EXPECT_FLOAT_EQ(texts[0].rect.h, c.size) << c.text;
        EXPECT_LE(texts[0].rect.w, 200.001f) << c.text;
        EXPECT_GE(texts[0].rect.x, 100 - 0.001f) << c.text;
    }
}

// A 22-character label shrinks to about 18.2 on one line even though two lines would fit at 20. At
// 37 characters one line would need a size below 11, so it wraps at full size.
TEST_F(UiDrawTest, ShrinkToFitWithWrappingTakesMoreLinesBeforeItShrinks) {
    // 200 x 100 pixels at 10 pixels a character (size 20): lines of 24 pixels, so four fit.
    const struct {
        const char* text;
        float size;
        size_t lines;
    } cases[] = {
        {"short", 20, 1},
        {"two words that wrap", 20, 1},
        // A little too wide: a little smaller on one line.
        {"twenty-two characters!", 20 * 200 / 220.f, 1},
        {"a label long enough to take two lines", 20, 2},
        // One word wider than the rect: small enough for the word, not broken up.
        {"Weltranglistenerster!!!", 200.f / 23 * 2, 1},
        // Too many lines for the height: smaller, until they fit.
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
         "fifteen sixteen seventeen",
         0, 0}};
    UiText* label = AddText("", HorizontalAlign::Center, VerticalAlign::Middle);
    label->shrinkToFit = true;
    for (const auto& c : cases) {
        label->text = c.text;
        Draw();
        const auto texts = renderer.Of(Kind::Text);
        ASSERT_FALSE(texts.empty()) << c.text;
        for (const auto& t : texts) EXPECT_LE(t.rect.w, 200.001f) << c.text;
        // A size of 0 marks the case without an exact expectation, which is only checked to be
        // smaller than 20 and within the rect. Its 106 characters need at least six lines at size
        // 20, or 144 px of the 100 available. Each line is one draw call here, so the number of
        // calls gives the height.
        if (c.size > 0) {
            EXPECT_NEAR(texts[0].rect.h, c.size, 0.01f) << c.text;
            EXPECT_EQ(texts.size(), c.lines) << c.text;
        } else {
            EXPECT_LT(texts[0].rect.h, 20) << c.text;
            EXPECT_LE(float(texts.size()) * texts[0].rect.h * UiText::kLineHeight, 100.001f)
                << c.text;
        }
    }
}

TEST_F(UiDrawTest, ShrinkToFitTakesOneLineWhenTwoWouldBeSmallerStill) {
    // 200 x 30 pixels: two lines fit only below size 12.5, one line at 200/26 * 2.
    UiText* label =
        AddText("abcdefghijklmno pqrstuvwxy", HorizontalAlign::Center, VerticalAlign::Middle);
    // At size 20 the two lines would take 48 px of the 30. The 26 characters on one line need 260
    // px, which gives 20 * 200 / 260, about 15.4, and beats the 12.5 that two lines allow.
    label->gameObject().GetComponent<engine::ui::RectTransform>()->sizeDelta.y = 30;
    label->shrinkToFit = true;
    Draw();
    const auto texts = renderer.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].rect.h, 20 * 200 / 260.f, 0.01f);
}

}  // namespace
