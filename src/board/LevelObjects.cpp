/*
 * Turns level elements into engine objects by instantiating each kind's template at the element's
 * cell. Both entry points go through Create, which also hands a fence its count; the whole-level
 * one remembers the templates it has found.
 */
#include "board/LevelObjects.h"

#include <array>
#include <string>

#include "board/Fence.h"
#include "platform/core/World.h"

namespace {

const engine::Prefab* TemplateOf(level::Kind kind) {
    const level::ElementKind& info = level::KindInfo(kind);
    return info.StandsOnBoard() ? engine::Resources::Load(std::string(info.templatePath)) : nullptr;
}

engine::Object* Create(const engine::Prefab* prefab, const level::Element& element,
                       engine::Object* parent) {
    engine::Object* o =
        engine::Instantiate(prefab, {float(element.cell.x), float(element.cell.y), 0}, parent);
    // Runs after the object exists with its default count, which this replaces.
    if (o && level::CarriesCount(element.kind))
        if (auto* fence = o->GetComponent<Fence>()) fence->diamondsToOpen = element.specialValue;
    return o;
}

}  // namespace

std::vector<engine::Object*> CreateLevelObjects(const level::Level& level, engine::Object* parent) {
    // Each kind's template is looked up once, not once a cell.
    std::array<const engine::Prefab*, level::kKindCount + 1> templates{};
    // A null template is a valid answer, so a separate flag records that a kind was already looked
    // up.
    std::array<bool, templates.size()> looked{};
    std::vector<engine::Object*> objects;
    objects.reserve(level.ElementCount());
    for (const level::Element& e : level.Elements()) {
        const size_t id = size_t(e.kind);
        if (!looked[id]) templates[id] = TemplateOf(e.kind), looked[id] = true;
        // Nulls are pushed too, so index i in the result matches element i of the level.
        objects.push_back(Create(templates[id], e, parent));
    }
    return objects;
}

engine::Object* CreateElementObject(const level::Element& element, engine::Object* parent) {
    return Create(TemplateOf(element.kind), element, parent);
}
