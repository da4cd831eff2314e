/*
 * Holds the element tables, the registered templates and the paths written in the source code
 * against one another. One test builds an object from every row's template and compares its parts
 * with the row, another checks that a failed load returns null and logs the path, and the last
 * scans the source tree and loads each path it finds. Templates must be registered before they are
 * loaded: the board's come from the fixture, the menus' are added by the scan test itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "board/ElementTable.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "shell/menu/MenuPrefabs.h"
#include "support/BoardFixture.h"

namespace {

class ElementTableTest : public BoardFixture {};

// The templates build exactly what the two tables say of each kind.
TEST_F(ElementTableTest, EveryTemplateBuildsTheElementItsRowDescribes) {
    // The loop below walks only one table, so the equal sizes show a kind that was added to just
    // one of them.
    ASSERT_EQ(elements::All().size(), level::AllKinds().size());
    for (const ElementKind& kind : elements::All()) {
        const level::ElementKind& shared = kind.Shared();
        const std::string path(shared.templatePath);
        SCOPED_TRACE(path);
        // The addresses are compared, so the lookup must lead to this very row. If two rows had
        // the same kind, at least one of them would fail here.
        EXPECT_EQ(&elements::Of(kind.kind), &kind);
        const engine::Prefab* prefab = engine::Resources::Load(path);
        ASSERT_NE(prefab, nullptr);
        engine::Object* o = world().Instantiate(prefab, {40, 40, 0});
        EXPECT_EQ(o->name, shared.objectName);
        EXPECT_EQ(o->tag, shared.tag);
        EXPECT_EQ(o->layer, kind.layer);
        auto* sprite = o->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite, shared.sprite);
        engine::Collider* collider = o->collider();
        // The offset is compared only if there is a collider; whether there should be one is
        // settled by the switch.
        if (collider) {
            EXPECT_EQ(collider->offset.x, kind.colliderOffset.x);
            EXPECT_EQ(collider->offset.y, kind.colliderOffset.y);
        }
        switch (kind.collider) {
            case ColliderKind::None:
                EXPECT_EQ(collider, nullptr);
                break;
            case ColliderKind::Box: {
                // The cast gives null for a missing collider as well as for one of another shape,
                // so the assertion covers both.
                auto* box = dynamic_cast<engine::BoxCollider*>(collider);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->size.x, kind.colliderSize.x);
                EXPECT_EQ(box->size.y, kind.colliderSize.y);
                break;
            }
            case ColliderKind::Circle: {
                auto* circle = dynamic_cast<engine::CircleCollider*>(collider);
                ASSERT_NE(circle, nullptr);
                // A circle keeps its radius in the x of the size; y is not looked at.
                EXPECT_EQ(circle->radius, kind.colliderSize.x);
                break;
            }
        }
        // Every kind is built at the same spot, so this one goes before the next is made.
        world().Destroy(o);
    }
}

TEST_F(ElementTableTest, ATemplatePathThatNamesNothingIsLoggedByName) {
    // Emptied first, so that the messages found below can come only from the loads in this test.
    engine::Log::Clear();
    EXPECT_EQ(engine::Resources::Load("Prefabs/Stoen"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Prefabs/Stoen"));
    EXPECT_EQ(engine::Resources::LoadClip("Sound/Hitt"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Sound/Hitt"));
}

// Every "Prefabs/..." and "Sound/..." path written in the game's code resolves, so a misspelt
// path fails here and not in the middle of a play.
TEST_F(ElementTableTest, EveryTemplateAndSoundPathTheCodeNamesResolves) {
    // The board's templates are registered by the fixture; the menus' are the shell's.
    shell::RegisterMenuPrefabs();
    // The players' level loading panel comes with that mode's screens.
    const std::set<std::string> screensStillToCome = {"Prefabs/LoadingPanel"};
    // Group 1 is the whole path without its quotes, group 2 only the folder. The character after
    // the slash may not be a quote, dot or slash, so a bare "Prefabs/" used as a prefix is not
    // taken for a path.
    const std::regex path("\"((Prefabs|Sound)/[^\"./][^\"]*)\"");
    std::set<std::string> named;
    const auto src = std::filesystem::path(KRUMBEL_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The match iterators point into this string, so it needs a name and must outlive the
        // loop.
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), path), end; it != end; ++it)
            named.insert((*it)[1]);
    }
    // Shows that the scan really found paths. With an empty set the loop below would pass without
    // checking anything.
    ASSERT_TRUE(named.count("Prefabs/Stone"));
    for (const std::string& p : named) {
        if (screensStillToCome.count(p)) continue;
        const bool resolves = p.rfind("Sound/", 0) == 0 ? engine::Resources::LoadClip(p) != nullptr
                                                        : engine::Resources::Load(p) != nullptr;
        EXPECT_TRUE(resolves) << p;
    }
}

}  // namespace
