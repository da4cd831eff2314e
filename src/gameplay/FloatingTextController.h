#pragma once
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace engine {
class Object;
}

// Makes the HUD popups ("+3", "TIME BONUS: +12"). The popup shows where its template places it
// on the canvas, above the player in the middle of the screen; the location a caller passes is
// not used.
class FloatingTextController {
public:
    static const engine::Prefab* popupText;
    static engine::Ref<engine::Object> canvas;

    // Finds the scene's "Canvas" and loads the popup template once for the process.
    static void Initialize();
    static void CreateFloatingText(const std::string& text, engine::Vec3 location,
                                   engine::Color color);
};
