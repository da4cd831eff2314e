#include "board/OverppingChecker.h"

#include <vector>

#include "level/ElementKinds.h"

void OverppingChecker::MarkBoardElements(engine::World& world) {
    // Collected first: adding components while walking the object list could disturb it.
    std::vector<engine::Object*> elements;
    for (const auto& o : world.objects()) {
        if (o->IsDestroyed() || o->parent() || o->GetComponent<OverppingChecker>()) continue;
        const level::ElementKind* kind = level::ByName(o->name.str());
        if (kind && kind->StandsOnBoard() && o->tag == kind->tag) elements.push_back(o.get());
    }
    for (engine::Object* o : elements) o->AddComponent<OverppingChecker>();
}
