/*
 * Checks that equal texts become one shared Name, however they were made, and that a Name still
 * behaves like its string. Comparison, conversion, joining, streaming and sorting are each held
 * against plain strings. The last test follows names through the world, from a registered template
 * to the object found by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Name.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"

using engine::Name;

namespace {

// The same text reaching a name by each way the code makes one.
const std::vector<std::function<Name()>> kWaysToStone = {
    [] { return Name("Stone"); },
    [] { return Name(std::string("Sto") + "ne"); },
    [] { return Name(std::string_view("Stones").substr(0, 5)); },
    [] {
        Name n("other");
        n = std::string("Stone");
        return n;
    },
    [] {
        Name n;
        n = "Stone";
        return n;
    },
};

// One source is a view of the first five letters of "Stones", with no terminator after them, so
// the view's length must be obeyed.
TEST(NameTest, TheSameTextFromEverySourceIsOneName) {
    for (size_t i = 0; i < kWaysToStone.size(); ++i) {
        SCOPED_TRACE(i);
        const Name a = kWaysToStone[i]();
        // Every way is compared with every other, itself included, so the order in which the texts
        // were first met does not matter.
        for (const auto& way : kWaysToStone) {
            EXPECT_EQ(a, way());
            // Equal addresses show that the text is stored once. The temporary Name is gone after
            // this line, but the string does not belong to it.
            EXPECT_EQ(&a.str(), &way().str()) << "one string shared by every copy";
        }
        EXPECT_EQ(a, "Stone");
        EXPECT_EQ("Stone", a);
        EXPECT_EQ(a, std::string("Stone"));
        EXPECT_EQ(std::string("Stone"), a);
        EXPECT_NE(a, Name("stone"));
        EXPECT_NE(a, "Ston");
        EXPECT_NE(a, std::string("Stone "));
    }
}

TEST(NameTest, EmptyNamesAreAllTheDefaultOne) {
    Name cleared("Lava");
    // Clearing changes this Name alone and must lead to the same empty Name as the default
    // constructor.
    cleared.clear();
    for (const Name& n : {Name(), Name(""), Name(std::string()), cleared}) {
        EXPECT_EQ(n, Name());
        EXPECT_TRUE(n.empty());
        EXPECT_EQ(n, "");
        EXPECT_STREQ(n.c_str(), "");
    }
}

TEST(NameTest, ReadsAsItsTextWhereverAStringIsWanted) {
    const Name n("Magic Wall");
    // Binds to a string reference through the conversion, with no call to str().
    const std::string& text = n;
    EXPECT_EQ(text, "Magic Wall");
    EXPECT_EQ(n.size(), 10u);
    EXPECT_EQ("[" + n + "]", "[Magic Wall]");
    EXPECT_EQ(n + std::string("!"), "Magic Wall!");
    std::ostringstream out;
    out << n;
    EXPECT_EQ(out.str(), "Magic Wall");
}

TEST(NameTest, SortsInTheOrderOfItsText) {
    // Made in an order unlike the text's, so an order of addresses would show.
    std::vector<Name> names{Name("zeta"), Name("Alpha"), Name("beta"), Name("Beta"), Name("")};
    std::vector<std::string> texts(names.begin(), names.end());
    std::sort(names.begin(), names.end());
    std::sort(texts.begin(), texts.end());
    // In byte order capitals come before small letters: "", Alpha, Beta, beta, zeta.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), texts);
}

TEST(NameTest, ObjectsFromATemplateShareTheNameOfTheTextTheyAreLookedUpBy) {
    engine::Log::SetEcho(false);
    engine::Resources::Register("Prefabs/NameTestBox",
                                [](engine::Object& o) { o.tag = std::string("Gate"); });
    engine::World world;
    // The new object takes its name from the last part of the resource path, so
    // "Prefabs/NameTestBox" gives "NameTestBox".
    engine::Object* made = world.Instantiate(engine::Resources::Load("Prefabs/NameTestBox"));
    engine::Object* named = world.CreateObject(std::string("NameTest") + "Box");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, named->name);
    EXPECT_EQ(made->name, "NameTestBox");
    EXPECT_EQ(made->tag, Name("Gate"));
    // Two objects bear this name by now, and Find returns the one created first.
    EXPECT_EQ(world.Find("NameTestBox"), made);
}

}  // namespace
