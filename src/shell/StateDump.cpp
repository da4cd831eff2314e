/*
 * Builds one line of JSON piece by piece from the current world: step, gameplay flags and
 * counters, score, board elements, camera and texts. UnderCanvas divides the objects, so that
 * those below an object named "Canvas" can only supply texts and the others can only supply
 * elements. Names, tags and texts pass through JsonQuote, coordinates through Number.
 */
#include "shell/StateDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "level/ElementKinds.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/services/Json.h"
#include "platform/ui/UiText.h"

namespace shell {
namespace {
// Positions to a thousandth of a cell: steps of 0.1 leave float noise that says nothing.
std::string Number(float v) {
    v = std::round(v * 1000) / 1000;
    // Negative zero compares equal to zero, so -0.0004, which rounds to -0, is replaced by plain 0
    // here.
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // to_chars writes the shortest digits that read back as the same float, so 2.3000002 rounds
    // and prints as 2.3. It adds no terminating zero, hence the string is built from the two
    // pointers.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
const char* Bool(bool b) {
    return b ? "true" : "false";
}

// The walk starts at the object itself, so the canvas counts as being under itself.
bool UnderCanvas(const engine::Object* o) {
    for (; o; o = o->parent())
        if (o->name == "Canvas") return true;
    return false;
}
}  // namespace

std::string DumpState(long step) {
    auto& world = engine::World::Current();
    GameplayManager* gm = world.FindObjectOfType<GameplayManager>();
    std::vector<std::tuple<std::string, float, float, std::string>> elements;
    for (auto& o : world.objects()) {
        if (o->IsDestroyed() || !o->ActiveInHierarchy() || UnderCanvas(o.get())) continue;
        if (!level::ByName(o->name.str())) continue;
        elements.emplace_back(o->name, o->position().x, o->position().y, o->tag);
    }
    // Tuples compare by name, x, y and then tag, so the order of creation does not show in the
    // output.
    std::sort(elements.begin(), elements.end());
    std::string out = "{\"step\":" + std::to_string(step);
    // Without a gameplay manager in the scene the flags read false and the counters 0, so the keys
    // are the same in every dump.
    out += ",\"gameOver\":" + std::string(Bool(gm && gm->isGameOver));
    out += ",\"enteredGate\":" + std::string(Bool(gm && gm->enteredGate));
    out += ",\"gateOpened\":" + std::string(Bool(gm && gm->gateOpened));
    out += ",\"diamondsCollected\":" + std::to_string(gm ? gm->diamondsCollected : 0);
    out += ",\"extraLives\":" + std::to_string(gm ? gm->ExtraLives() : 0);
    out += ",\"score\":" + std::to_string(GameManager::Instance().Score());
    out += ",\"elements\":[";
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& [name, x, y, tag] = elements[i];
        if (i) out += ",";
        out += "{\"name\":" + engine::JsonQuote(name) + ",\"tag\":" + engine::JsonQuote(tag) +
               ",\"x\":" + Number(x) + ",\"y\":" + Number(y) + "}";
    }
    out += "]";
    // The view: the main camera's centre and half height, in cells.
    const engine::Object* cameraObject = world.FindWithTag("MainCamera");
    const engine::Camera* camera =
        cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    // All three values fall back to 0 when there is no tagged camera.
    out += ",\"camera\":{\"x\":" + Number(camera ? cameraObject->position().x : 0) +
           ",\"y\":" + Number(camera ? cameraObject->position().y : 0) +
           ",\"size\":" + Number(camera ? camera->orthographicSize : 0) + "}";
    // The texts on screen, in the order the interface was made.
    out += ",\"texts\":[";
    bool first = true;
    for (const engine::ui::UiText* text : world.FindObjectsOfType<engine::ui::UiText>()) {
        const engine::Object& o = text->gameObject();
        if (text->text.empty() || !text->enabled() || !o.ActiveInHierarchy() || !UnderCanvas(&o))
            continue;
        if (!first) out += ",";
        first = false;
        out += engine::JsonQuote(text->text);
    }
    out += "]}";
    return out;
}

}  // namespace shell
