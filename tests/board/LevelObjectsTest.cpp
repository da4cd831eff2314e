#include <gtest/gtest.h>

#include "board/Fence.h"
#include "board/LevelObjects.h"
#include "support/BoardFixture.h"

namespace {

class LevelObjectsTest : public BoardFixture {};

// The objects of a level come in its list order, one a cell, named after their templates, under
// the parent given (the editor's "Holder"), a fence with its count.
TEST_F(LevelObjectsTest, EveryElementBecomesItsObjectInListOrder) {
    level::Level l;
    l.Set({3, -2}, level::Kind::Fence, 7);
    l.Set({0, 0}, level::Kind::Stone);
    l.Set({1, 0}, level::Kind::Fence);
    l.Set({2, 5}, level::Kind::MagicWall);
    engine::Object* holder = world().CreateObject("Holder");
    const std::vector<engine::Object*> objects = CreateLevelObjects(l, holder);
    ASSERT_EQ(objects.size(), 4u);
    const char* names[] = {"Fence", "Stone", "Fence", "Magic Wall"};
    for (size_t i = 0; i < objects.size(); ++i) {
        const level::Element& e = l.Elements()[i];
        ASSERT_NE(objects[i], nullptr);
        EXPECT_EQ(objects[i]->name, names[i]);
        EXPECT_EQ(objects[i]->parent(), holder);
        EXPECT_EQ(objects[i]->position(), engine::Vec3(float(e.cell.x), float(e.cell.y), 0));
    }
    EXPECT_EQ(objects[0]->GetComponent<Fence>()->diamondsToOpen, 7);
    EXPECT_EQ(objects[2]->GetComponent<Fence>()->diamondsToOpen, Fence::kDefaultDiamondsToOpen);

    // One element on its own, as the editor creates what it has just drawn.
    engine::Object* lava = CreateElementObject({level::Kind::Lava, {9, 9}, 0});
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->name, "Lava");
    EXPECT_EQ(CreateElementObject({level::Kind::None, {9, 8}, 0}), nullptr);
}

}  // namespace
