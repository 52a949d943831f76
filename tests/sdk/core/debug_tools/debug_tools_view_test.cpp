/*
 * Drives the debug tools panel as a user would, from registered methods to the elements drawn for
 * them and the arguments their calls receive. The fixture registers the panel's template, a test
 * registers method types and shows the view, and helpers then find elements by name and raise
 * their clicks. Argument conversion is also tested directly. The remaining tests cover the gate
 * and keyboard shortcut that control the panel, and the result when no template is registered.
 */
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "sdk/core/debug_tools/debug_tools_elements.h"
#include "sdk/core/debug_tools/debug_tools_view.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::DebugMethodDeclaration;
using bfn::DebugParameter;
using bfn::DebugReturnKind;

// T appears in no parameter, so callers must name it. Only StaticMethod is set, which lets these
// declarations be registered without an instance.
template <typename T>
DebugMethodDeclaration<T> Static(std::string name, std::optional<std::string> category, DebugReturnKind kind,
                                 std::function<std::any(const std::vector<std::any>&)> body,
                                 std::vector<DebugParameter> parameters = {}) {
    DebugMethodDeclaration<T> declaration;
    declaration.Attribute = {std::move(name), std::move(category), nullptr};
    declaration.ReturnKind = kind;
    declaration.Parameters = std::move(parameters);
    declaration.StaticMethod = std::move(body);
    return declaration;
}

// The registered bodies are static and have no object to write to, so they record here. The values
// outlive a test, hence the reset in SetUp.
struct Calls {
    static inline std::vector<std::any> lastArguments;
    static inline int count = 0;
};

// The declarations cover different paths through the panel: parameters including an unsupported
// type, two queries whose answers are displayed, a method that throws, and one without a category.
struct Tools {
    static std::vector<DebugMethodDeclaration<Tools>> DebugMethods() {
        return {
            Static<Tools>("Grant Coins", "Economy", DebugReturnKind::None,
                          [](const std::vector<std::any>& arguments) -> std::any {
                              ++Calls::count;
                              // Copied so that the test can inspect the arguments after the call
                              // has returned.
                              Calls::lastArguments = arguments;
                              return {};
                          },
                          {DebugParameter::Int("amount"), DebugParameter::String("reason"),
                           DebugParameter::Other("table", "ItemTable")}),
            Static<Tools>("Ads Enabled", "Economy", DebugReturnKind::Bool,
                          [](const std::vector<std::any>&) -> std::any { return true; }),
            Static<Tools>("Player Name", "Economy", DebugReturnKind::String,
                          [](const std::vector<std::any>&) -> std::any { return std::string("Ada"); }),
            Static<Tools>("Break", "Economy", DebugReturnKind::None,
                          [](const std::vector<std::any>&) -> std::any { throw std::runtime_error("no server"); }),
            Static<Tools>("Loose End", std::nullopt, DebugReturnKind::None,
                          [](const std::vector<std::any>&) -> std::any { return {}; }),
        };
    }
};

// Zeta is declared before Alpha to show sorting, and Alpha sorts before Economy to show that
// categories already placed are not moved.
struct Later {
    static std::vector<DebugMethodDeclaration<Later>> DebugMethods() {
        const auto nothing = [](const std::vector<std::any>&) -> std::any { return {}; };
        return {Static<Later>("Zap", "Zeta", DebugReturnKind::None, nothing),
                Static<Later>("Add", "Alpha", DebugReturnKind::None, nothing)};
    }
};

// Searches depth first and returns the first match, so duplicate names resolve to the earliest in
// tree order. The root's own name is not compared, and a null root gives null.
engine::SceneObject* FindNamed(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

class DebugToolsViewTest : public lexiburst::test::EngineTest {
protected:
    // The template has to be registered before the view is first requested, since without it
    // Instance() returns null.
    void SetUp() override {
        Calls::count = 0;
        Calls::lastArguments.clear();
        bfn::DebugToolsView::RegisterDefaultTemplate();
    }

    bfn::DebugToolsView* Show() {
        bfn::DebugToolsView* view = bfn::DebugToolsView::Instance();
        // Toggles only when hidden, so calling this on a visible panel does not close it.
        if (view && !view->IsVisible()) view->ToggleVisibility();
        return view;
    }
    engine::SceneObject* Element(bfn::DebugToolsView* view, const std::string& name) {
        return FindNamed(view->document(), name);
    }
    // Returns void because ASSERT_TRUE needs it; a failed lookup leaves just this helper and the
    // test continues. Raising onClick directly bypasses pointer input.
    void Click(bfn::DebugToolsView* view, const std::string& name) {
        engine::SceneObject* object = Element(view, name);
        ASSERT_TRUE(object) << name;
        object->GetComponent<engine::Button>()->onClick.Raise();
    }
    // The modifiers go down before D and are all held when the frame runs. D is then released in a
    // frame of its own and the modifiers last, so no key stays down and a second call counts as a
    // new press.
    void PressShortcut() {
        engine::InputFeed::KeyDown(engine::KeyCode::LeftAlt);
        engine::InputFeed::KeyDown(engine::KeyCode::LeftShift);
        engine::InputFeed::KeyDown(engine::KeyCode::D);
        StepFrame();
        engine::InputFeed::KeyUp(engine::KeyCode::D);
        StepFrame();
        engine::InputFeed::KeyUp(engine::KeyCode::LeftShift);
        engine::InputFeed::KeyUp(engine::KeyCode::LeftAlt);
        StepFrame();
    }
};

TEST_F(DebugToolsViewTest, WithoutMethodsTheWarningShowsAndThePanesHide) {
    bfn::DebugToolsView* view = Show();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Element(view, "play_mode_warning")->activeSelf());
    EXPECT_FALSE(Element(view, "two_pane_view")->activeSelf());
    EXPECT_FALSE(Element(view, "documentation")->activeSelf());
    EXPECT_FALSE(Element(view, "configure_button")->activeSelf());
    // The close button stays active even with nothing to show, so the panel can still be
    // dismissed.
    EXPECT_TRUE(Element(view, "close_button")->activeSelf());
}

TEST_F(DebugToolsViewTest, CategoriesAreSortedAndKeepTheirPlacesWhenMoreArrive) {
    bfn::DebugMethodRepository::Register<Tools>();
    bfn::DebugToolsView* view = Show();
    EXPECT_EQ(view->Categories(), (std::vector<std::string>{"Economy", "Uncategorized"}));
    EXPECT_EQ(view->selectedCategory(), "Economy") << "the first category is drawn at once";
    EXPECT_TRUE(Element(view, "Uncategorized")) << "a method without a category still has a place";

    // The panel must be hidden first, because Show() toggles only a hidden panel and the new
    // methods are picked up when it is shown again.
    Click(view, "close_button");
    EXPECT_FALSE(view->IsVisible());
    bfn::DebugMethodRepository::Register<Later>();
    Show();
    // Newcomers are sorted among themselves and appended: Alpha and Zeta follow the two older
    // names, although Alpha would come first in a full sort.
    EXPECT_EQ(view->Categories(), (std::vector<std::string>{"Economy", "Uncategorized", "Alpha", "Zeta"}));
}

TEST_F(DebugToolsViewTest, QueriesShowWhatTheyAnswerInTheirKindOfField) {
    bfn::DebugMethodRepository::Register<Tools>();
    bfn::DebugToolsView* view = Show();
    // Element names are the method names without spaces, so "Ads Enabled" is found as AdsEnabled.
    // No click is needed: the query has already run and its answer fills the field.
    engine::SceneObject* ads = Element(view, "AdsEnabled");
    ASSERT_TRUE(ads);
    auto* toggle = ads->GetComponent<bfn::DebugToggle>();
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->value());
    EXPECT_TRUE(toggle->readOnly());

    engine::SceneObject* name = Element(view, "PlayerName");
    ASSERT_TRUE(name);
    auto* field = name->GetComponentInChildren<engine::InputField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Ada");
    EXPECT_FALSE(field->interactable) << "read-only";

    engine::SceneObject* label = Element(view, "GroupLabel");
    ASSERT_TRUE(label);
    EXPECT_TRUE(bfn::DebugStyleClasses::Has(*label, "debug-tools-group-label"));
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Economy");
    EXPECT_TRUE(bfn::DebugStyleClasses::Has(*Element(view, "GrantCoinsParameters"), "param-row"));
    EXPECT_TRUE(bfn::DebugStyleClasses::Has(*ads->parent(), "debug-tools-container"));
    // A parameter type the panel cannot edit is drawn as text naming that type. Only the start is
    // compared, which leaves any trailing text free to change.
    EXPECT_TRUE(FindNamed(Element(view, "GrantCoinsParameters"), "table")
                    ->GetComponent<engine::Text>()
                    ->text.starts_with("table: Unsupported (ItemTable)"));
}

TEST_F(DebugToolsViewTest, AnUntouchedIntParameterWarnsAndPassesZero) {
    bfn::DebugMethodRepository::Register<Tools>();
    bfn::DebugToolsView* view = Show();
    // Nothing has been typed, so the slots are empty. An empty int cannot be converted, which logs
    // a warning and passes 0, while an empty string is a valid "" and logs nothing.
    Click(view, "GrantCoins");
    ASSERT_EQ(Calls::count, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Could not convert parameter: amount"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Could not convert parameter: reason"))
        << "nothing entered is an empty text";
    EXPECT_EQ(std::any_cast<int>(Calls::lastArguments.at(0)), 0);
    EXPECT_EQ(std::any_cast<std::string>(Calls::lastArguments.at(1)), "");

    // What is typed reaches the call.
    auto* amount = FindNamed(Element(view, "amount"), "Field")->GetComponent<engine::InputField>();
    amount->SetText("250");
    // The input sits in a child called Field beneath the element named after the parameter, hence
    // the two lookups.
    FindNamed(Element(view, "reason"), "Field")->GetComponent<engine::InputField>()->SetText("test");
    Click(view, "GrantCoins");
    EXPECT_EQ(std::any_cast<int>(Calls::lastArguments.at(0)), 250);
    EXPECT_EQ(std::any_cast<std::string>(Calls::lastArguments.at(1)), "test");
}

TEST_F(DebugToolsViewTest, AThrowingMethodLogsItsErrorAndThePanelGoesOn) {
    bfn::DebugMethodRepository::Register<Tools>();
    bfn::DebugToolsView* view = Show();
    // The exception stops at the panel, which logs the method's name with the error text. The next
    // click still runs its method, so the count reaches 1.
    Click(view, "Break");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Error executing Break: no server"));
    Click(view, "GrantCoins");
    EXPECT_EQ(Calls::count, 1);
    // Category buttons carry the category's name, and choosing one replaces the methods drawn for
    // the previous category.
    Click(view, "Uncategorized");
    EXPECT_EQ(view->selectedCategory(), "Uncategorized");
    EXPECT_TRUE(Element(view, "LooseEnd"));
    EXPECT_FALSE(Element(view, "GrantCoins")) << "the other category's methods are cleared";
}

TEST_F(DebugToolsViewTest, ConversionFollowsTheParameterKind) {
    using R = bfn::DebugToolsMethodRenderer;
    // An empty optional means the conversion failed, so each successful result is unwrapped twice:
    // first the optional, then the any.
    const auto asInt = [](std::any raw) { return R::ConvertParameter(raw, DebugParameter::Int("n")); };
    EXPECT_EQ(std::any_cast<int>(*asInt(std::string(" 12 "))), 12);
    // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves away from zero
    // would give 3.
    EXPECT_EQ(std::any_cast<int>(*asInt(2.5f)), 2) << "halves round to even";
    // The whole text has to be a number apart from surrounding spaces, so "12x" is refused instead
    // of being read as 12.
    EXPECT_FALSE(asInt(std::string("12x")));
    // Above 2147483647, the largest 32-bit int, so it is refused rather than wrapped.
    EXPECT_FALSE(asInt(std::string("99999999999")));
    EXPECT_FALSE(asInt(std::any()));
    EXPECT_EQ(std::any_cast<float>(*R::ConvertParameter(std::string("0.5"), DebugParameter::Float("f"))), 0.5f);
    // Common float parsers accept "nan", so it has to be refused explicitly.
    EXPECT_FALSE(R::ConvertParameter(std::string("nan"), DebugParameter::Float("f")));
    EXPECT_TRUE(std::any_cast<bool>(*R::ConvertParameter(std::string("True"), DebugParameter::Bool("b"))));
    EXPECT_FALSE(R::ConvertParameter(std::any(), DebugParameter::Bool("b")));
    EXPECT_EQ(std::any_cast<std::string>(*R::ConvertParameter(7, DebugParameter::String("s"))), "7");
}

TEST_F(DebugToolsViewTest, GateOffMakesNoPanelAndTheShortcutDoesNothing) {
    bool allowed = false;
    // The gate captures the flag by reference and is asked again later, so changing the flag below
    // takes effect without a second Init.
    bfn::DebugToolsContext::Init([&] { return allowed; });
    StepFrame();
    EXPECT_FALSE(bfn::DebugToolsView::Existing());
    PressShortcut();
    EXPECT_FALSE(bfn::DebugToolsView::Existing());

    allowed = true;
    // One press both creates the panel and shows it; the next press hides the same panel.
    PressShortcut();
    ASSERT_TRUE(bfn::DebugToolsView::Existing());
    EXPECT_TRUE(bfn::DebugToolsView::Existing()->IsVisible());
    PressShortcut();
    EXPECT_FALSE(bfn::DebugToolsView::Existing()->IsVisible());
}

TEST_F(DebugToolsViewTest, DIsOnlyTheShortcutWithBothModifiersHeld) {
    bfn::DebugToolsContext::Init([] { return true; });
    ASSERT_TRUE(bfn::DebugToolsView::Existing()) << "made at once while the gate answers true";
    // Alt is left out on purpose. The panel already exists, so its staying hidden shows that the
    // key press was ignored.
    engine::InputFeed::KeyDown(engine::KeyCode::LeftShift);
    engine::InputFeed::KeyDown(engine::KeyCode::D);
    StepFrame();
    engine::InputFeed::KeyUp(engine::KeyCode::D);
    StepFrame();
    EXPECT_FALSE(bfn::DebugToolsView::Existing()->IsVisible());
}

// Uses plain TEST because the fixture's SetUp would register the template. The first check guards
// the premise that no earlier registration is left over, and the log is reached through the
// environment because log() belongs to the fixture.
TEST(DebugToolsViewTemplateTest, AMissingTemplateLogsItsWarningAndGivesNoPanel) {
    EXPECT_FALSE(engine::PrefabRegistry::IsRegistered("DebugTools_Runtime_Presenter"));
    EXPECT_EQ(bfn::DebugToolsView::Instance(), nullptr);
    EXPECT_TRUE(lexiburst::test::TestEnvironment::Log().Contains(
        engine::LogLevel::Warning, "Failed to find DebugTools_Runtime_Presenter asset in Resources."));
}

}  // namespace
