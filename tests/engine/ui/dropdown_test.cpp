#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_tap_test.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vector2;
using lexiburst::test::MakeOverlayCanvas;

constexpr Vector2 kCenter{540, 960};

class DropdownTest : public lexiburst::test::UiTapTest {
protected:
    void SetUp() override {
        canvas = MakeOverlayCanvas("canvas", 0)->sceneObject();
        dropdown = MakeDropdown({0, 0});
        StepFrame();
    }

    engine::Dropdown* MakeDropdown(Vector2 at) {
        auto* object = engine::CreateUIObject("dropdown", canvas);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({400, 80});
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        auto* label = engine::CreateUIObject("Label", object);
        caption = label->AddComponent<engine::Text>();
        caption->raycastTarget = false;
        auto* made = object->AddComponent<engine::Dropdown>();
        made->captionText = caption;
        made->onValueChanged.Add([this](int index) { heard.push_back(index); });
        return made;
    }

    // The screen point at the middle of an open list's item.
    static Vector2 ItemCenter(const engine::Dropdown& of, int index) {
        const auto* item = of.list()->children()[static_cast<std::size_t>(index)];
        const auto corners = item->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    engine::SceneObject* canvas = nullptr;
    engine::Dropdown* dropdown = nullptr;
    engine::Text* caption = nullptr;
    std::vector<int> heard;
};

TEST_F(DropdownTest, OptionsReplacedAndAValueSetGiveTheSelectedText) {
    struct Case {
        std::vector<std::string> options;
        std::optional<int> set;
        int value;
        const char* text;
    };
    // Starting from "b" of {a, b, c} each time.
    const Case cases[] = {
        {{"a", "b", "c"}, 2, 2, "c"},
        {{"a", "b", "c"}, 9, 2, "c"},    // past the end: the last one
        {{"a", "b", "c"}, -3, 0, "a"},   // before the start: the first one
        {{"x"}, {}, 0, "x"},             // the old index is out of range: the first one
        {{}, {}, 0, ""},                  // nothing to choose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.options.size()) + " options, set " + std::to_string(c.set.value_or(99)));
        dropdown->SetOptions({"a", "b", "c"});
        dropdown->SetValueWithoutNotify(1);
        heard.clear();
        dropdown->SetOptions(c.options);
        if (c.set) dropdown->SetValue(*c.set);
        EXPECT_EQ(dropdown->value(), c.value);
        EXPECT_EQ(dropdown->selectedText(), c.text);
        EXPECT_EQ(caption->text, c.text);
        // Only a changed index is heard; replacing the options never is.
        const bool changed = c.options.size() == 3 && c.value != 1;
        EXPECT_EQ(heard.size(), changed ? 1u : 0u);
    }
}

TEST_F(DropdownTest, AClickOnAnOptionSelectsItFiresOnceAndClosesTheList) {
    dropdown->SetOptions({"first", "second one", "third"});
    Tap(kCenter);
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_EQ(dropdown->list()->children().size(), 3u);
    // Named for scripts, which tap by one word.
    EXPECT_EQ(dropdown->list()->children()[1]->name(), "Option_second_one");

    Tap(ItemCenter(*dropdown, 2));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "third");
    EXPECT_EQ(heard, (std::vector<int>{2}));

    // The option already chosen closes the list and is not heard again.
    Tap(kCenter);
    Tap(ItemCenter(*dropdown, 2));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(heard, (std::vector<int>{2}));
}

TEST_F(DropdownTest, APressOutsideTheOpenListClosesItAndReachesNothingBelow) {
    dropdown->SetOptions({"first", "second"});
    auto* below = lexiburst::test::MakeButton("below", canvas, {200, 200}, {0, 600});
    int belowClicks = 0;
    below->onClick.Add([&] { ++belowClicks; });
    Tap(kCenter);
    ASSERT_TRUE(dropdown->isExpanded());

    Tap(kCenter + Vector2{0, 600});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(belowClicks, 0);
    EXPECT_TRUE(heard.empty());
    Tap(kCenter + Vector2{0, 600});
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(DropdownTest, WithNoRoomBelowTheListOpensAbove) {
    auto* low = MakeDropdown({0, -900});  // its bottom 40 units above the screen's
    low->SetOptions({"one", "two"});
    low->Show();
    ASSERT_TRUE(low->isExpanded());
    const auto dropdownCorners = low->sceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto listCorners = low->list()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(listCorners[0].y, dropdownCorners[1].y);  // the list stands on the dropdown's top
}

TEST_F(DropdownTest, ClosingItsObjectTakesTheListAndTheBlockerAway) {
    dropdown->SetOptions({"first", "second"});
    dropdown->Show();
    ASSERT_EQ(canvas->children().size(), 2u);  // the dropdown and the blocker
    dropdown->sceneObject()->SetActive(false);
    StepFrame();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(canvas->children().size(), 1u);
}

}  // namespace
