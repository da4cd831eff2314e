#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/ScrollList.h"

using engine::Input;
using engine::Key;
using engine::Object;
using engine::Ref;
using engine::ui::FocusNavigator;
using engine::ui::FocusScope;

namespace {

// The navigator of the fixture's canvas, acting also while no scope is open (as in a menu), with
// helpers that build panels of buttons in a column.
class FocusNavigatorTest : public UiFixture {
protected:
    FocusNavigatorTest() {
        navigator = canvas->GetComponent<FocusNavigator>();
        navigator->scopeOnly = false;
    }

    Object* Panel(const std::string& name, Object* parent = nullptr) {
        Object* panel = engine::ui::CreateUiObject(parent ? parent : canvas, name);
        panel->AddComponent<FocusScope>();
        return panel;
    }
    // A button of the column at x = 100, its top at y.
    engine::ui::Button* AddButton(Object* parent, const std::string& name, float y) {
        return engine::ui::CreateButton(parent, name, name, nullptr, Box(100, y, 300, 80));
    }
    void Tap(Key key) {
        Input::SetKey(key, true);
        world.Step();
        Input::SetKey(key, false);
        world.Step();
    }
    std::string Focused() const {
        const auto* w = navigator->focused();
        return w ? std::string(w->gameObject().name) : std::string();
    }
    FocusScope* ScopeOf(const Object* o) const { return o->GetComponent<FocusScope>(); }

    FocusNavigator* navigator = nullptr;
};

TEST_F(FocusNavigatorTest, APanelOpenedByActivatingItsObjectTakesTheKeysAndGivesThemBack) {
    AddButton(canvas, "Play", 100);
    AddButton(canvas, "Quit", 300);
    Object* panel = Panel("Panel");
    AddButton(panel, "Yes", 500);
    AddButton(panel, "No", 700);
    panel->SetActive(false);
    world.Step();
    Tap(Key::Down);
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Quit");

    panel->SetActive(true);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(panel));
    EXPECT_EQ(Focused(), "");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Yes");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "No");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "No");  // the buttons outside the panel are out of reach

    panel->SetActive(false);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), nullptr);
    EXPECT_EQ(Focused(), "Quit");
}

// The scope's own object never changes: only an object above it does.
TEST_F(FocusNavigatorTest, AScopeOpensAndClosesWithItsAncestor) {
    AddButton(canvas, "Play", 100);
    Object* group = engine::ui::CreateUiObject(canvas, "Group");
    Object* panel = Panel("Panel", engine::ui::CreateUiObject(group, "Frame"));
    AddButton(panel, "Yes", 500);
    group->SetActive(false);
    world.Step();
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Play");
    EXPECT_EQ(navigator->TopScope(), nullptr);

    group->SetActive(true);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(panel));
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Yes");

    group->SetActive(false);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), nullptr);
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(FocusNavigatorTest, ADestroyedButtonLosesTheFocusAndIsPassedOver) {
    Object* panel = Panel("Panel");
    AddButton(panel, "A", 100);
    auto* b = AddButton(panel, "B", 300);
    AddButton(panel, "C", 500);
    world.Step();
    Tap(Key::Down);
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "B");
    engine::Destroy(b->object());
    world.Step();
    EXPECT_EQ(Focused(), "");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "A");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(FocusNavigatorTest, ADestroyedPanelHandsTheFocusBack) {
    AddButton(canvas, "Play", 100);
    world.Step();
    Tap(Key::Down);
    Object* panel = Panel("Panel");
    AddButton(panel, "Yes", 500);
    world.Step();
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Yes");
    engine::Destroy(panel);
    // Until the end of the frame a panel being destroyed is still open.
    EXPECT_EQ(navigator->TopScope(), ScopeOf(panel));
    world.Step();
    EXPECT_EQ(navigator->TopScope(), nullptr);
    world.Step();
    EXPECT_EQ(Focused(), "Play");
}

// Of two open panels the later in the tree is on top, however deep each lies.
TEST_F(FocusNavigatorTest, ReorderingAndReparentingDecideWhichPanelIsOnTop) {
    Object* first = engine::ui::CreateUiObject(canvas, "First");
    Object* deep = Panel("Deep", engine::ui::CreateUiObject(first, "Frame"));
    AddButton(deep, "InDeep", 100);
    Object* shallow = Panel("Shallow");
    AddButton(shallow, "InShallow", 300);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(shallow));
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "InShallow");

    first->SetAsLastSibling();
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(deep));
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "InDeep");

    // A panel moved inside the other comes after it in the tree.
    shallow->SetParent(deep);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(shallow));
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "InShallow");

    // Taken out of the canvas, it is no panel of this canvas any more.
    shallow->SetParent(nullptr);
    world.Step();
    EXPECT_EQ(navigator->TopScope(), ScopeOf(deep));
}

// A click that opens a panel runs before the navigator in that frame: the navigator sees the
// panel at once and leaves the frame's key alone.
TEST_F(FocusNavigatorTest, APanelOpenedByAClickIgnoresTheKeyOfThatFrame) {
    Object* panel = nullptr;
    auto* open = AddButton(canvas, "Open", 100);
    open->onClick.AddListener([&] {
        panel = Panel("Panel");
        AddButton(panel, "Inside", 500);
    });
    Press(250, 140);
    Input::SetKey(Key::Down, true);
    Release(250, 140);
    Input::SetKey(Key::Down, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(navigator->TopScope(), ScopeOf(panel));
    EXPECT_EQ(Focused(), "");
    world.Step();
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Inside");
}

// Enter opens the panel in the navigator's own update; the arrow of the same frame is then
// already the panel's.
TEST_F(FocusNavigatorTest, AnArrowInTheFramePanelOpensMovesIntoIt) {
    Object* panel = nullptr;
    auto* open = AddButton(canvas, "Open", 100);
    open->onClick.AddListener([&] {
        panel = Panel("Panel");
        AddButton(panel, "Inside", 500);
    });
    world.Step();
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Open");
    Input::SetKey(Key::Enter, true);
    Input::SetKey(Key::Down, true);
    world.Step();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(navigator->TopScope(), ScopeOf(panel));
    EXPECT_EQ(Focused(), "Inside");
}

// The scopes as a walk of the canvas finds them: in tree order, below active objects only, one
// an object.
void WalkScopes(Object& o, std::vector<FocusScope*>& scopes) {
    if (!o.activeSelf()) return;
    if (auto* scope = o.GetComponent<FocusScope>()) scopes.push_back(scope);
    for (Object* child : o.children()) WalkScopes(*child, scopes);
}

FocusScope* WalkedTop(Object& canvas) {
    std::vector<FocusScope*> scopes;
    WalkScopes(canvas, scopes);
    return scopes.empty() ? nullptr : scopes.back();
}

// Random changes to a tree of panels, each followed by a comparison with a walk of the tree,
// within the frame of the change and after it.
TEST_F(FocusNavigatorTest, TheTopScopeIsTheOneAWalkOfTheTreeFinds) {
    // The canvas under a holder, so that it can also be active while the holder is not.
    Object* holder = world.CreateObject("Holder");
    canvas->SetParent(holder);
    std::mt19937 random(9);
    const auto pick = [&random](size_t n) {
        return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random));
    };
    std::vector<Ref<Object>> nodes{canvas};
    for (int i = 0; i < 12; ++i) {
        Object* parent = nodes[pick(nodes.size())].get();
        Object* node = engine::ui::CreateUiObject(parent, "Node");
        if (i % 2 == 0) node->AddComponent<FocusScope>();
        nodes.emplace_back(node);
    }
    int checked = 0;
    for (int op = 0; op < 1500; ++op) {
        std::erase_if(nodes, [](const Ref<Object>& n) { return !n; });
        Object* node = nodes[pick(nodes.size())].get();
        Object* other = nodes[pick(nodes.size())].get();
        switch (pick(9)) {
            case 0:
                node->SetActive(!node->activeSelf());
                break;
            case 1:
                holder->SetActive(!holder->activeSelf());
                break;
            case 2: {
                // Never under itself; now and then out of the canvas as a root of its own.
                bool cycle = false;
                for (const Object* o = other; o; o = o->parent()) cycle = cycle || o == node;
                if (node != canvas && !cycle) node->SetParent(pick(6) == 0 ? nullptr : other);
                break;
            }
            case 3:
                node->SetAsLastSibling();
                break;
            case 4:
                if (node != canvas) engine::Destroy(node);
                break;
            case 5: {
                Object* added = engine::ui::CreateUiObject(node, "Added");
                if (pick(2) == 0) added->AddComponent<FocusScope>();
                nodes.emplace_back(added);
                break;
            }
            case 6:
                // A second scope on one object is not the one the walk takes.
                if (node != canvas) node->AddComponent<FocusScope>();
                break;
            default:
                world.Step();
                break;
        }
        ASSERT_EQ(navigator->TopScope(), WalkedTop(*canvas)) << "after change " << op;
        checked += WalkedTop(*canvas) != nullptr;
    }
    // The changes left some scope on top often enough to compare something.
    EXPECT_GT(checked, 200);
}

// The fixture's list of ten items, and a button "Below" just under the list, beside where the
// hidden items lie.
class FocusInAListTest : public FocusNavigatorTest {
protected:
    FocusInAListTest() {
        list = TenItemList(clicks);
        below = engine::ui::CreateButton(canvas, "Below", "Below", nullptr, Box(150, 420, 300, 80));
        world.Step();
    }
    bool FocusShown() const {
        const auto* w = navigator->focused();
        return w && list->Shows(w->gameObject().GetComponent<engine::ui::RectTransform>()->Rect());
    }

    engine::ui::ScrollList* list = nullptr;
    engine::ui::Button* below = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusInAListTest, TheListScrollsToShowTheItemTheKeysMoveTo) {
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Item0");
    for (const char* expected : {"Item1", "Item2", "Item3", "Item4"}) {
        Tap(Key::Down);
        EXPECT_EQ(Focused(), expected);
        EXPECT_TRUE(FocusShown()) << expected;
    }
    // Item4 ends 500 units down the content; the view keeps its margin below it.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 500 - 300 + list->viewMargin);
    Tap(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"Item4"});
    for (int i = 0; i < 4; ++i) Tap(Key::Up);
    EXPECT_EQ(Focused(), "Item0");
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(FocusInAListTest, TheWheelTakesTheFocusToTheNearestItemInView) {
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Item0");
    Input::SetPointer(300, 250, false);
    Input::AddWheel(-3);  // 240 units: items 3 and 4 show whole
    world.Step();
    EXPECT_EQ(Focused(), "Item3");
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 240);
    Tap(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"Item3"});
}

TEST_F(FocusInAListTest, PagesScrollTheListAndTakeTheFocusAlong) {
    Tap(Key::Down);
    float offset = list->ScrollOffset();
    for (const char* expected : {"Item3", "Item6", "Item9"}) {
        Tap(Key::PageDown);
        EXPECT_EQ(Focused(), expected);
        EXPECT_TRUE(FocusShown()) << expected;
        EXPECT_GT(list->ScrollOffset(), offset) << expected;
        offset = list->ScrollOffset();
    }
    EXPECT_FLOAT_EQ(offset, list->MaxScrollOffset());
    // At the end of the list a page down stays on the last item.
    Tap(Key::PageDown);
    EXPECT_EQ(Focused(), "Item9");
    Tap(Key::PageUp);
    EXPECT_EQ(Focused(), "Item6");
    EXPECT_TRUE(FocusShown());
}

TEST_F(FocusInAListTest, APageKeyWithTheFocusElsewhereScrollsTheListOnly) {
    navigator->SetFocus(below);
    Tap(Key::PageDown);
    EXPECT_EQ(Focused(), "Below");
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 300);
}

TEST_F(FocusInAListTest, ItemsScrolledAwayAreReachedOnlyFromInsideTheList) {
    navigator->SetFocus(below);
    // Item4 lies below "Below" outside the view; the keys do not jump there.
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Below");
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Item2");
}

TEST_F(FocusNavigatorTest, TheBackKeyWithNoPanelOpenRunsTheCanvasBackOnce) {
    int canvasBacks = 0;
    navigator->onBack.AddListener([&canvasBacks] { ++canvasBacks; });
    Object* panel = Panel("Panel");
    AddButton(panel, "Inside", 500);
    ScopeOf(panel)->onBack.AddListener([panel] { panel->SetActive(false); });
    world.Step();
    // The press that closes the panel is the panel's alone.
    Tap(Key::Pause);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(canvasBacks, 0);
    Tap(Key::Pause);
    EXPECT_EQ(canvasBacks, 1);
    // In a play (scopeOnly) the back key is the board's.
    navigator->scopeOnly = true;
    Tap(Key::Pause);
    EXPECT_EQ(canvasBacks, 1);
}

}  // namespace
