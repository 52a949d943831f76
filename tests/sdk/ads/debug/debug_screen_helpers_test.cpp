/*
 * Checks two parts of the ads debug screen: the dropdown that picks a placement and remembers it
 * in the stored settings, and the row of buttons that shows the cached ad units. The dropdown
 * tests call Init with a list of placements and a settings key, then read the options, the
 * selection and what was stored. The button tests hand ShowLoadedAdUnits a list of stub units and
 * read the titles back, or press a button to see which unit its action receives. The same three
 * buttons are used again through a test, so each refresh has to replace what the one before it
 * set.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/debug/debug_screen.h"
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"
#include "sdk/ads/debug/debug_screen_ad_unit_button.h"
#include "tests/sdk/ads/core/stub_ad_unit.h"
#include "tests/sdk/ads/debug/debug_screen_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::DebugScreenAdPlacementsDropdown;

// Works on a bare dropdown component, without the debug screen around it.
class DebugScreenPlacementsDropdownTest : public lexiburst::test::EngineTest {
protected:
    DebugScreenAdPlacementsDropdown* Make() {
        auto* object = engine::CreateUIObject("placements");
        return object->AddComponent<DebugScreenAdPlacementsDropdown>();
    }
    // Reads the file itself rather than asking StoredSettings, which could answer from memory. A
    // file that does not exist reads as an empty string.
    std::string StoredFile() const {
        std::ifstream in(lexiburst::test::TestEnvironment::DataDir() / engine::StoredSettings::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DebugScreenPlacementsDropdownTest, TheStoredPlacementIsSelectedAndTheAlwaysShowOneComesFirst) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> placements;
        std::vector<std::string> options;
        std::string selected;
    };
    // The always-show placement moves to the front and the others keep their order.
    const std::vector<std::string> three{"level_end", "debug_always_show", "shop"};
    const std::vector<std::string> moved{"debug_always_show", "level_end", "shop"};
    // A stored id is selected if it is among the placements; otherwise the first option is. So
    // "retired" falls back to "debug_always_show", and with nothing offered the selection is empty
    // even though "shop" is stored.
    const Case cases[] = {
        {"nothing stored", std::nullopt, three, moved, "debug_always_show"},
        {"a stored id", "shop", three, moved, "shop"},
        {"an id no longer offered", "retired", three, moved, "debug_always_show"},
        {"no always-show placement", std::nullopt, {"level_end", "shop"}, {"level_end", "shop"}, "level_end"},
        {"nothing offered", "shop", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case stored, or the cases that store nothing would find an old
        // choice.
        engine::StoredSettings::DeleteAll();
        if (c.stored) engine::StoredSettings::SetString(DebugScreenAdPlacementsDropdown::InterstitialPrefsKey, *c.stored);
        DebugScreenAdPlacementsDropdown* placements = Make();
        ASSERT_TRUE(placements->dropdown) << "it adds the dropdown it needs";
        placements->Init(c.placements, DebugScreenAdPlacementsDropdown::InterstitialPrefsKey);
        EXPECT_EQ(placements->dropdown->options(), c.options);
        EXPECT_EQ(placements->SelectedPlacement(), c.selected);
    }
}

TEST_F(DebugScreenPlacementsDropdownTest, AChangeIsStoredAndWrittenAtOnceUnderItsOwnKey) {
    DebugScreenAdPlacementsDropdown* placements = Make();
    placements->Init({"debug_always_show", "level_end"}, DebugScreenAdPlacementsDropdown::RewardedVideoPrefsKey);
    // A second set-up replaces the first one's handler rather than adding one.
    placements->Init({"debug_always_show", "level_end"}, DebugScreenAdPlacementsDropdown::RewardedVideoPrefsKey);
    // With two handlers left in place, one change would be handled twice.
    EXPECT_EQ(placements->dropdown->onValueChanged.HandlerCount(), 1u);
    EXPECT_FALSE(engine::StoredSettings::HasKey(DebugScreenAdPlacementsDropdown::RewardedVideoPrefsKey))
        << "the first selection is not a choice";

    // Index 1 is "level_end", as the always-show placement is already first and nothing moves.
    placements->dropdown->SetValue(1);
    // Written before any frame ends: the file already holds it.
    EXPECT_NE(StoredFile().find("\"BFN_DebugScreen_RewardedVideoPlacement\""), std::string::npos);
    EXPECT_NE(StoredFile().find("\"level_end\""), std::string::npos);
    EXPECT_EQ(engine::StoredSettings::GetString(DebugScreenAdPlacementsDropdown::RewardedVideoPrefsKey), "level_end");
    // The two kinds of placement have separate keys, so a rewarded choice leaves the interstitial
    // one unset.
    EXPECT_FALSE(engine::StoredSettings::HasKey(DebugScreenAdPlacementsDropdown::InterstitialPrefsKey));
}

// Builds a debug screen with three unit buttons below it, enough to tell a unit's own place from
// the first one.
class DebugScreenAdUnitButtonsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        auto* root = engine::CreateUIObject("screen");
        screen = root->AddComponent<bfn::DebugScreen>();
        for (int i = 0; i < 3; ++i) {
            auto* object = engine::CreateUIObject("unit" + std::to_string(i), root);
            // The Button and the label's Text are in place before the DebugScreenAdUnitButton is
            // added; the tests reach them through its button and title.
            object->AddComponent<engine::Button>();
            engine::CreateUIObject("Label", object)->AddComponent<engine::Text>();
            buttons.emplace_back(object->AddComponent<bfn::DebugScreenAdUnitButton>());
        }
    }

    // The title of each button, or "hidden".
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // An inactive button counts as hidden whatever its title says, so leftover text does not
        // matter.
        for (const auto& button : buttons)
            shown.push_back(button->sceneObject()->activeSelf() ? button->title->text : "hidden");
        return shown;
    }

    // A stub with its state given outright. Loading and loaded are set separately, so a caller can
    // make a unit that is idle, loading or loaded.
    static std::shared_ptr<bfn_test::StubAdUnit> Unit(const std::string& id, bool loading, bool loaded,
                                                      const std::string& mediation = "max",
                                                      const std::string& network = "net") {
        bfn::AdInfo info;
        info.AdUnitId = id;
        info.NetworkName = network;
        auto unit = std::make_shared<bfn_test::StubAdUnit>(info);
        unit->mediation = mediation;
        unit->loading = loading;
        unit->loaded = loaded;
        return unit;
    }

    bfn::DebugScreen* screen = nullptr;
    std::vector<engine::Ref<bfn::DebugScreenAdUnitButton>> buttons;
};

// A unit keeps the button at its own index: with u2 still loading, u3 appears on the third button
// and the second stays hidden. The first button shows in any case, with "No ad cached" when there
// is no unit and "No cached ad" when its unit is idle. Units beyond the third have no button and
// are left out.
TEST_F(DebugScreenAdUnitButtonsTest, TheFirstButtonAlwaysShowsAndTheOthersOnlyForALoadedUnit) {
    struct Case {
        const char* name;
        std::optional<bfn::AdUnitList> units;
        std::vector<std::string> shown;
    };
    // Shortened on the button to four digits after the prefix and the last five of the id: "1234"
    // and "54321".
    const std::string google = "ca-app-pub-1234567890123456/0987654321";
    const Case cases[] = {
        {"no selection", std::nullopt, {"No ad cached", "hidden", "hidden"}},
        {"an empty selection", bfn::AdUnitList{}, {"No ad cached", "hidden", "hidden"}},
        {"not loaded, loading, loaded",
         bfn::AdUnitList{Unit("u1", false, false), Unit("u2", true, false), Unit("u3", false, true, "max", "applovin")},
         {"No cached ad", "hidden", "Mediation: max\nAdUnit: u3\nNetwork: applovin"}},
        {"loading first", bfn::AdUnitList{Unit("u1", true, false)}, {"Ad is loading..", "hidden", "hidden"}},
        {"a loaded Google unit", bfn::AdUnitList{Unit(google, false, true, "google", "admob")},
         {"Mediation: google\nAdUnit: ca-..1234..54321\nNetwork: admob", "hidden", "hidden"}},
        {"more units than buttons", bfn::AdUnitList{Unit("u1", false, true), Unit("u2", false, true),
                                                    Unit("u3", false, true), Unit("u4", false, true)},
         {"Mediation: max\nAdUnit: u1\nNetwork: net", "Mediation: max\nAdUnit: u2\nNetwork: net",
          "Mediation: max\nAdUnit: u3\nNetwork: net"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No selection goes in as a null pointer, which must give the same buttons as an empty
        // list. The action is null as well, since nothing is pressed here.
        screen->ShowLoadedAdUnits(buttons, c.units ? &*c.units : nullptr, nullptr);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// The second refresh binds button 1 to u4 in place of u2. If the actions piled up, one press would
// also report u2.
TEST_F(DebugScreenAdUnitButtonsTest, PressingAButtonShowsItsUnitAndARefreshReplacesTheAction) {
    std::vector<std::string> shown;
    const auto show = [&](std::shared_ptr<bfn::IAdUnit> unit) { shown.push_back(unit ? unit->AdUnitId() : "none"); };
    const bfn::AdUnitList first{Unit("u1", false, true), Unit("u2", false, true)};
    screen->ShowLoadedAdUnits(buttons, &first, show);
    const bfn::AdUnitList second{Unit("u3", false, true), Unit("u4", false, true)};
    screen->ShowLoadedAdUnits(buttons, &second, show);
    buttons[1]->button->onClick.Raise();
    EXPECT_EQ(shown, (std::vector<std::string>{"u4"}));

    // With nothing selected the first button still shows: the manager picks.
    screen->ShowLoadedAdUnits(buttons, nullptr, show);
    // The action is called with a null unit, which show records as "none".
    buttons[0]->button->onClick.Raise();
    EXPECT_EQ(shown, (std::vector<std::string>{"u4", "none"}));
}

// Ids starting with "ca-app-pub-" become "ca-..", up to four characters after the prefix, "..",
// and the last five of the whole id. For "ca-app-pub-12" those are "12" and "ub-12", so the parts
// may overlap. The prefix has to match in case, so the capital form is left alone.
TEST_F(DebugScreenAdUnitButtonsTest, OnlyGoogleIdsAreShortened) {
    struct Case {
        const char* id;
        const char* shown;
    };
    for (const Case& c : {Case{"ca-app-pub-1234567890123456/0987654321", "ca-..1234..54321"},
                          Case{"ca-app-pub-12", "ca-..12..ub-12"},  // too short for either part: what there is
                          Case{"ca-app-pub-", "ca-....-pub-"},
                          Case{"b195f8dd8ded45fe", "b195f8dd8ded45fe"},
                          Case{"CA-APP-PUB-1234567890", "CA-APP-PUB-1234567890"}}) {
        EXPECT_EQ(bfn::DebugScreen::ShortAdUnitId(c.id), c.shown) << c.id;
    }
}

}  // namespace
