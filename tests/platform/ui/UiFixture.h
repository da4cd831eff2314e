#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiSystem.h"

// A world with a canvas on a 1920 x 1080 window, so one reference unit is one pixel, and
// pointer helpers that each run one frame.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : savedWidth_(engine::Camera::ViewportWidth()),
          savedHeight_(engine::Camera::ViewportHeight()) {
        engine::Input::Reset();
        engine::Camera::SetViewport(1920, 1080);
        canvas = engine::ui::CreateCanvas(world);
        ui = canvas->GetComponent<engine::ui::UiSystem>();
    }
    ~UiFixture() override {
        engine::Input::Reset();
        engine::ui::UiSystem::onTextInputChanged = nullptr;
        engine::ui::UiSystem::textureProvider = nullptr;
        engine::Camera::SetViewport(savedWidth_, savedHeight_);
    }

    // A box whose top left is at window pixel (x, y) when its parent is the canvas.
    static engine::ui::Layout Box(float x, float y, float w, float h) {
        return {.anchorMin = {0, 1},
                .anchorMax = {0, 1},
                .pivot = {0, 1},
                .position = {x, -y},
                .size = {w, h}};
    }

    // A 400 x 300 list at (100, 100) over ten 100 px tall buttons "Item0" to "Item9" (700 units
    // of scrolling), each click written to `clicks`.
    engine::ui::ScrollList* TenItemList(std::vector<std::string>& clicks) {
        auto* list = engine::ui::CreateScrollList(canvas, "List", 1000, Box(100, 100, 400, 300));
        for (int i = 0; i < 10; ++i) {
            const std::string name = "Item" + std::to_string(i);
            auto* item = engine::ui::CreateButton(&list->content->gameObject(), name, name, nullptr,
                                                  Box(0, float(i) * 100, 400, 100));
            item->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        }
        return list;
    }

    void Press(float x, float y) {
        engine::Input::SetPointer(x, y, true);
        world.Step();
    }
    void MoveTo(float x, float y) {
        engine::Input::SetPointer(x, y, engine::Input::PointerHeld());
        world.Step();
    }
    void Release(float x, float y) {
        engine::Input::SetPointer(x, y, false);
        world.Step();
    }
    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

private:
    int savedWidth_, savedHeight_;  // other suites keep the window size they expect

protected:
    engine::World world;
    engine::Object* canvas = nullptr;
    engine::ui::UiSystem* ui = nullptr;
};
