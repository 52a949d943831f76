/*
 * Checks the controllers of the single mechanic kinds: the layers they show for a value, the
 * effects and sounds of a hit, and the mission steps and indicators of a collection. A test
 * attaches a controller under the cell's or the tile's mechanics parent, puts a value into the
 * model and then calls the controller or raises the event it listens to. The model is changed
 * before the callback, since controllers read from it what is left. Mission steps count at the
 * call, while scanner and camera indicators leave frames later, so those tests step time between
 * the two checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/hud/hud_element_registry.h"
#include "mechanics/grid_items/kinds/apple_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/blocked_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/box_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/camera_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/extra_move_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/ice_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/letter_apple_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/letter_apple_tile_highlighter_instance_ctrl.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/visuals/mechanic_kind_visual_data.h"
#include "board/tiles/input_colour_config_data_model.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "mechanics/grid_items/kinds/multiplier_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/scanner_grid_item_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/mission_manager.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "tests/round/missions/mission_test_helpers.h"

namespace lexiburst {
namespace {

using test::Mechanic;

class MechanicKindCtrlsTest : public test::TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        sound.Install();
        vfxParent = engine::SceneObject::Create("GameVfxParent");
        // Effects look up their parent under this name and are created beneath it, so the children
        // of this object show what was played.
        HudElementRegistry::Register("GameVfxParent", &vfxParent->transform());
        // Keeps the indicators that are sent, so tests can count them and check their type.
        IndicatorEvents::enqueueIndicator.Add(
            [this](const IndicatorEvents::SpawnData& data, int) { indicators.push_back(data); });
        // Row 2, column 1. The camera tests work out their neighbouring positions from this place.
        cell = BoundCell(2, 1);
    }

    // A controller of the kind on the cell's or the tile's mechanics parent.
    template <typename Kind>
    Kind* Attach(bool onTile) {
        // Both branches are cast to the shared base because a conditional expression needs one
        // common type.
        GridItemMechanicsParentCtrl* parent =
            onTile ? static_cast<GridItemMechanicsParentCtrl*>(cell->Item()->TileMechanicsCtrl())
                   : static_cast<GridItemMechanicsParentCtrl*>(cell->CellMechanicsCtrl());
        auto* object = engine::SceneObject::Create("Mechanic", parent->sceneObject());
        auto* controller = object->AddComponent<Kind>();
        controller->visualParent = engine::SceneObject::Create("Visual", object);
        // The type comes from the new controller itself, so the caller names a kind only once, as
        // the template argument.
        parent->mechanicControllers.push_back({controller->type, controller});
        // The dictionary is built from the list, so it has to be rebuilt before the new controller
        // can be found by its type.
        parent->BuildMechanicControllerDictionary();
        // Hands over the current cell and tile. A test that assigns another cell has to do so
        // before attaching, because Attach reads the member.
        controller->SetCellAndTile(cell, cell->Item());
        return controller;
    }

    // An effect template: inactive, so only its copies play.
    engine::ParticleSystem* Effect(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        auto* effect = object->AddComponent<engine::ParticleSystem>();
        object->SetActive(false);
        return effect;
    }

    std::vector<engine::Ref<engine::SceneObject>> Layers(engine::SceneObject& parent, int count) {
        std::vector<engine::Ref<engine::SceneObject>> layers;
        for (int i = 0; i < count; ++i) layers.emplace_back(engine::SceneObject::Create("Layer", &parent));
        return layers;
    }

    // Counts the layers' own active flags, so a hidden parent does not change the result.
    static int Shown(const std::vector<engine::Ref<engine::SceneObject>>& layers) {
        int shown = 0;
        for (const auto& layer : layers) shown += layer->activeSelf() ? 1 : 0;
        return shown;
    }

    // Children are listed in the order they were added, so the last name is the latest effect.
    std::vector<std::string> EffectsPlayed() const {
        std::vector<std::string> names;
        for (int i = 0; i < vfxParent->childCount(); ++i) names.push_back(vfxParent->GetChild(i)->name());
        return names;
    }

    test::SoundTestRig sound;
    engine::SceneObject* vfxParent = nullptr;
    std::vector<IndicatorEvents::SpawnData> indicators;
    TileCell* cell = nullptr;
};

TEST_F(MechanicKindCtrlsTest, ABoxOfThreeLayersHitOnceShowsTwoAndBreaksOnce) {
    auto* box = Attach<BoxGridItemCtrl>(true);
    box->boxObjects = Layers(*box->sceneObject(), 3);
    box->breakEffectPrefab = Effect("BoxBreak");
    box->boxBreakAudio = "BoxBreak";
    sound.AddConfig("BoxBreak");
    TileMechanics(cell).Add(Mechanic<>(MechanicType::Box, 3));
    box->RefreshDisplay(true, true);
    EXPECT_EQ(Shown(box->boxObjects), 3);

    // The new value goes in first and the callback then reports only the change of -1, in the same
    // order for each hit below.
    TileMechanics(cell).Get(MechanicType::Box)->value = 2;
    box->OnTileValueModified(-1);
    box->RefreshDisplay(true, true);
    EXPECT_EQ(Shown(box->boxObjects), 2);
    EXPECT_EQ(EffectsPlayed(), (std::vector<std::string>{"BoxBreak (Clone)"}));
    EXPECT_EQ(sound.Played(), (std::vector<std::string>{"BoxBreak"}));
    // The template is inactive, so a playing copy proves that the copy was switched on and
    // started.
    EXPECT_TRUE(vfxParent->GetChild(0)->GetComponent<engine::ParticleSystem>()->isPlaying());

    // A layer added, or a box the cell holds: no break from the tile.
    box->OnTileValueModified(1);
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Box, 1));
    box->OnTileValueModified(-1);
    // Neither call adds an effect: the first reports a rise, and the second a drop while the cell
    // itself holds a box.
    EXPECT_EQ(vfxParent->childCount(), 1);
}

TEST_F(MechanicKindCtrlsTest, IceCracksWhileThicknessIsLeftAndShattersAtTheLast) {
    auto* ice = Attach<IceGridItemCtrl>(false);
    ice->iceObjects = Layers(*ice->sceneObject(), 3);
    ice->iceDamageEffectPrefab = Effect("IceCrack");
    ice->iceShatterEffectPrefab = Effect("IceShatter");
    ice->iceCrackAudio = "IceCrack";
    ice->iceShatterAudio = "IceShatter";
    sound.AddConfig("IceCrack");
    sound.AddConfig("IceShatter");
    // Thickness 2 of three slabs shows only index 1, that is, the value less one. A box of value 2
    // would show two of its layers.
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Ice, 2));
    ice->RefreshDisplay(true, false);
    EXPECT_FALSE(ice->iceObjects[0]->activeSelf());
    EXPECT_TRUE(ice->iceObjects[1]->activeSelf());  // one slab per thickness, not one per layer
    EXPECT_FALSE(ice->iceObjects[2]->activeSelf());

    struct Case {
        int left;
        const char* effect;
        const char* sound;
    };
    // The value left after the hit picks the effect: from 2 to 1 the ice cracks, from 1 to 0 it
    // shatters. The order matters because both steps work on the same ice.
    for (const Case& step : {Case{1, "IceCrack (Clone)", "IceCrack"}, Case{0, "IceShatter (Clone)", "IceShatter"}}) {
        CellMechanics(cell).Get(MechanicType::Ice)->value = step.left;
        ice->OnCellValueModified(-1);
        EXPECT_EQ(EffectsPlayed().back(), step.effect) << step.left;
        EXPECT_EQ(sound.Played().back(), step.sound) << step.left;
    }
    ice->RefreshDisplay(true, false);
    // At thickness 0 the whole visual goes, not just the last slab.
    EXPECT_FALSE(ice->visualParent->activeSelf());

    // Without the effect layer nothing plays.
    HudElementRegistry::Unregister("GameVfxParent");
    ice->OnCellValueModified(-1);
    // Still the two effects from the loop, and the sound stays silent together with the effect.
    EXPECT_EQ(vfxParent->childCount(), 2);
    EXPECT_EQ(sound.Played().size(), 2u);
}

TEST_F(MechanicKindCtrlsTest, AMultiplierTakesTheX2LookOnlyForTwoAndKeepsItsFirstLook) {
    auto x2 = std::make_shared<MultiplierMechanicVisualData>();
    x2->visualID = "x2";
    auto x3 = std::make_shared<MultiplierMechanicVisualData>();
    x3->visualID = "x3";
    // Two is the only value with the x2 look. One and five have no look of their own and take x3.
    for (const auto& [value, look] : std::vector<std::pair<int, std::string>>{{1, "x3"}, {2, "x2"}, {3, "x3"}, {5, "x3"}}) {
        // A column of its own for each value, so that no controller or model record from an
        // earlier round is met again.
        cell = BoundCell(0, value);
        auto* multiplier = Attach<MultiplierGridItemCtrl>(false);
        multiplier->visualDataX2 = x2;
        multiplier->visualDataX3 = x3;
        CellMechanics(cell).Add(Mechanic<>(MechanicType::Multiplier, value));
        multiplier->RefreshDisplay(true, false);
        ASSERT_TRUE(multiplier->currentVisualData()) << value;
        EXPECT_EQ(multiplier->currentVisualData()->visualID, look) << value;

        // Moves the value across the boundary between the looks, 2 to 3 and the others to 2, so
        // choosing again would show up as a different look.
        CellMechanics(cell).Get(MechanicType::Multiplier)->value = value == 2 ? 3 : 2;
        multiplier->RefreshDisplay(true, false);
        EXPECT_EQ(multiplier->currentVisualData()->visualID, look) << value << " changed later";
    }
}

TEST_F(MechanicKindCtrlsTest, AMultiplierBannerPlaysSelectAndDeselectOnlyOnAChange) {
    auto* multiplier = Attach<MultiplierGridItemCtrl>(false);
    auto* animator = multiplier->sceneObject()->AddComponent<engine::Animator>();
    for (const char* state : {MultiplierGridItemCtrl::IdleState, MultiplierGridItemCtrl::SelectState,
                              MultiplierGridItemCtrl::DeselectState})
        animator->AddState(state, 0.3f);
    multiplier->bannerAnimator = animator;
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Multiplier, 2));
    multiplier->RefreshDisplay(true, false);
    // A refresh alone leaves the banner idle, even though the multiplier is present.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(MultiplierGridItemCtrl::IdleState));
    multiplier->OnCellHighlightedForClear(true);
    EXPECT_TRUE(multiplier->isSelected());
    // No frame is stepped between the call and the check, so the animator has to change state
    // within the call itself.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(MultiplierGridItemCtrl::SelectState));
    multiplier->OnCellHighlightedForClear(false);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(MultiplierGridItemCtrl::DeselectState));
}

TEST_F(MechanicKindCtrlsTest, ExtraMovesShowTheirCountAndBlockedCellsTheirStone) {
    auto* extra = Attach<ExtraMoveGridItemCtrl>(true);
    extra->extraMoveText = extra->sceneObject()->AddComponent<engine::Text>();
    auto* blocked = Attach<BlockedGridItemCtrl>(false);
    TileMechanics(cell).Add(Mechanic<>(MechanicType::ExtraMove, 2));
    CellMechanics(cell).Add(Mechanic<>(MechanicType::Blocked, 1));
    extra->RefreshDisplay(true, true);
    blocked->RefreshDisplay(true, false);
    // The count is the mechanic's value behind a plus sign, so 2 reads "+2".
    EXPECT_EQ(extra->extraMoveText->text, "+2");
    EXPECT_TRUE(extra->visualParent->activeSelf());
    EXPECT_TRUE(blocked->visualParent->activeSelf());
    CellMechanics(cell).Get(MechanicType::Blocked)->value = 0;
    blocked->RefreshDisplay(true, false);
    EXPECT_FALSE(blocked->visualParent->activeSelf());
}

class AppleCollectionTest : public MechanicKindCtrlsTest {
protected:
    void SetUp() override {
        MechanicKindCtrlsTest::SetUp();
        // The manager is created before any missions are assigned below.
        engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        const auto& missions = test::AssignMissions(
            {test::Target("collectable", "Apple", 5), test::Target("collectable", "LetterApple", 5)});
        for (const auto& mission : missions) {
            auto* element = engine::SceneObject::Create("Goal " + mission->Title());
            // The element's id and the HUD registration use the same text, here the mission's
            // title. That match is how an indicator finds the place it should fly to.
            mission->RegisterMissionTileUi(mission->Title());
            HudElementRegistry::Register(mission->Title(), &element->transform());
        }
        // Relies on the missions coming back in the order of the targets above, apples first.
        apples = missions.front();
        letterApples = missions.back();
    }

    static std::shared_ptr<MechanicValueDataModel> Collected(MechanicType type, int value) {
        // Three components together make a mechanic collect on clearing: it hears the clear,
        // counts as collectable and advances a mission on a tile clear. With the first alone
        // nothing is counted.
        return Mechanic<TileClearedEventMechanicComponent, CollectableMechanicComponent,
                        CollectableTileClearedProgressMissionMechanicComponent>(type, value);
    }

    std::shared_ptr<Mission> apples;
    std::shared_ptr<Mission> letterApples;
};

TEST_F(AppleCollectionTest, ALetterAppleOfTwoClearedCountsTwoStepsWithOneIndicator) {
    auto* letterApple = Attach<LetterAppleGridItemCtrl>(true);
    letterApple->appleSprite = letterApple->sceneObject();
    TileMechanics(cell).Add(Collected(MechanicType::LetterApple, 2));
    letterApple->OnTileCleared();
    EXPECT_EQ(letterApples->Progress(), 2);
    // A value of 2 moves the mission two steps but sends one indicator, so steps and indicators
    // must not be expected to match in number.
    ASSERT_EQ(indicators.size(), 1u);
    EXPECT_TRUE(dynamic_cast<LetterAppleIndicatorSpawnDto*>(indicators[0].get()));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "progress updated"));

    letterApple->OnTileDiscarded();  // a discard collects as well
    // The value in the model is still 2, so the discard adds two more steps, from 2 to 4, and one
    // more indicator.
    EXPECT_EQ(letterApples->Progress(), 4);
    EXPECT_EQ(indicators.size(), 2u);
}

TEST_F(AppleCollectionTest, AnAppleClearedCountsOneOnlyWithTheCollectingComponents) {
    auto* apple = Attach<AppleGridItemCtrl>(true);
    apple->appleSprite = apple->sceneObject();
    TileMechanics(cell).Add(Mechanic<TileClearedEventMechanicComponent>(MechanicType::Apple, 1));
    apple->OnTileCleared();
    EXPECT_EQ(apples->Progress(), 0);
    EXPECT_TRUE(indicators.empty());

    // A new cell, so the record without the collecting components stays behind. The controller has
    // to be attached again because it belongs to the other tile.
    cell = BoundCell(3, 1);
    apple = Attach<AppleGridItemCtrl>(true);
    apple->appleSprite = apple->sceneObject();
    TileMechanics(cell).Add(Collected(MechanicType::Apple, 1));
    apple->OnTileCleared();
    EXPECT_EQ(apples->Progress(), 1);
    ASSERT_EQ(indicators.size(), 1u);
    // A plain apple sends an indicator too, but not of the letter apple's type.
    EXPECT_FALSE(dynamic_cast<LetterAppleIndicatorSpawnDto*>(indicators[0].get()));

    // The mission's element gone: the step still counts, nothing flies.
    HudElementRegistry::Unregister(apples->MissionTileUiGuid);
    apple->OnTileCleared();
    EXPECT_EQ(apples->Progress(), 2);
    EXPECT_EQ(indicators.size(), 1u);
}

TEST_F(MechanicKindCtrlsTest, AFallingAppleHoldsTheAppleElementUntilItReachesItsCell) {
    auto* apple = Attach<AppleGridItemCtrl>(true);
    const std::string key = DynamicGameElements::DynamicGridElement_Mechanic_Apples->Key;
    EXPECT_EQ(key, "Mechanic_Apples");
    apple->OnTileMovementStarted();
    EXPECT_EQ(DynamicGameElementState::Uses(key), 1);
    apple->OnTileMovementCompleted();
    // Completing the movement does not release the element. Only reaching the position does,
    // whichever of the two callbacks comes first.
    EXPECT_EQ(DynamicGameElementState::Uses(key), 1);
    apple->OnTileMovementPositionReached();
    EXPECT_EQ(DynamicGameElementState::Uses(key), 0);

    // Disabled mid-fall, it lets go.
    auto* letterApple = Attach<LetterAppleGridItemCtrl>(true);
    letterApple->OnTileMovementStarted();
    // The same key as above: the letter apple holds the apples' element and has none of its own.
    EXPECT_EQ(DynamicGameElementState::Uses(key), 1);
    letterApple->SetEnabled(false);
    EXPECT_EQ(DynamicGameElementState::Uses(key), 0);
}

TEST_F(MechanicKindCtrlsTest, AHitDuringTheReactionRestartsItFromTheRememberedScale) {
    auto* letterApple = Attach<LetterAppleGridItemCtrl>(true);
    auto* parent = engine::SceneObject::Create("Bounce", letterApple->sceneObject());
    letterApple->letterTileClearedVisualParent = parent;
    ScaleTweenData in;
    in.duration = 0.2f;
    // The bounce grows to 1.4 in 0.2 s and then takes another 0.2 s to come back.
    in.targetScale = engine::Vector3(1.4f, 1.4f, 1.0f);
    ScaleTweenData out;
    out.duration = 0.2f;
    letterApple->letterTileClearedIn = in;
    letterApple->letterTileClearedOut = out;
    TileMechanics(cell).Add(Mechanic<>(MechanicType::LetterApple, 1));
    letterApple->RefreshDisplay(true, true);

    letterApple->OnTryTileClear();
    StepFrames(6);
    // Makes sure the bounce is well under way. Without this, a second hit on a resting tile would
    // pass the next check without proving anything.
    ASSERT_GT(parent->transform().localScale.x, 1.05f);
    // The reset is checked with no frame in between, so it has to happen inside this call.
    letterApple->OnTryTileClear();
    // The new reaction starts from the resting scale, not from mid-bounce.
    EXPECT_FLOAT_EQ(parent->transform().localScale.x, 1.0f);
    EXPECT_TRUE(letterApple->reactionPlaying());
    StepFrames(6);
    EXPECT_GT(parent->transform().localScale.x, 1.05f);  // bouncing again
    // Enough frames for both halves of the restarted bounce to run out, after which the resting
    // scale must be back exactly.
    StepFrames(30);
    EXPECT_FALSE(letterApple->reactionPlaying());
    EXPECT_FLOAT_EQ(parent->transform().localScale.x, 1.0f);
}

TEST_F(MechanicKindCtrlsTest, TheLetterAppleHighlighterTintsByStateAndAStateWithoutEntryOnlyShowsOrHides) {
    auto config = std::make_shared<MechanicsConfigDataModel>();
    config->letterAppleConfig = std::make_shared<LetterAppleConfigDataModel>();
    config->letterAppleConfig->enabled = true;
    config->BuildMechanicConfigs();
    SetMechanicsConfigCmd::Execute(config);
    wordGameConfig->inputColourConfig = std::make_shared<InputColourConfigDataModel>();
    // Green from the input colours is meant for the circle and red from the visual data for the
    // apple. Two different colours show which source each sprite took its tint from.
    wordGameConfig->inputColourConfig->correctColor = SerializableColor("#00FF00");
    auto visuals = std::make_shared<LetterAppleMechanicVisualData>();
    visuals->visualID = "letterapple";
    TileHighlightColourConfigDataModel correct;
    // The data model stores the word state as a plain integer, hence the cast.
    correct.wordState = static_cast<int>(WordState::Correct);
    correct.tintColour = SerializableColor("#FF0000");
    visuals->tileHighlightColours = std::vector<TileHighlightColourConfigDataModel>{correct};
    auto database = std::make_shared<VisualDatabaseDataModel>();
    database->visualDatabaseID = "mechanics";
    database->visualDataModels.push_back(visuals);
    sound.databases->visualDatabase.push_back(database);

    Tile* tile = cell->Item();
    auto* highlighter = tile->sceneObject()->AddComponent<LetterAppleTileHighlighterInstanceCtrl>();
    highlighter->Configure(tile);
    auto* apple = engine::SceneObject::Create("Apple", tile->sceneObject())->AddComponent<engine::SpriteRenderer>();
    auto* circle = engine::SceneObject::Create("Circle", tile->sceneObject())->AddComponent<engine::SpriteRenderer>();
    highlighter->appleTintSprites = {apple};
    highlighter->selectionCircle = circle;
    // The second argument lists the states this highlighter takes. Incorrect is among them without
    // a colour entry, which is the case tried further down.
    highlighter->InitialiseFromConfigs(WordState::None, {WordState::Correct, WordState::Incorrect});

    highlighter->Highlight(WordState::Correct);
    EXPECT_TRUE(circle->sceneObject()->activeSelf());
    EXPECT_EQ(apple->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(circle->color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // Back to white, so that colours left over from the correct state cannot be mistaken for new
    // ones.
    apple->color = engine::Color::white();
    circle->color = engine::Color::white();
    highlighter->Highlight(WordState::Incorrect);  // matched, but no colour entry
    EXPECT_TRUE(circle->sceneObject()->activeSelf());
    EXPECT_EQ(apple->color, engine::Color::white());
    EXPECT_EQ(circle->color, engine::Color::white());
    // The state None only hides the circle.
    highlighter->Highlight(WordState::None);
    EXPECT_FALSE(circle->sceneObject()->activeSelf());

    // Letter apples switched off: no state is taken.
    config->letterAppleConfig->enabled = false;
    auto* off = tile->sceneObject()->AddComponent<LetterAppleTileHighlighterInstanceCtrl>();
    // The configuration is changed in place through the shared pointer, so a highlighter
    // initialised after the change sees letter apples as off and does not match even a state it
    // was given.
    off->InitialiseFromConfigs(WordState::None, {WordState::Correct});
    EXPECT_FALSE(off->MatchesWordState(WordState::Correct));
}

class ScannerTest : public MechanicKindCtrlsTest {
protected:
    void SetUp() override {
        MechanicKindCtrlsTest::SetUp();
        engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        // Replaces the level-end check with one that does nothing, so counting mission steps here
        // cannot set off the end of a level.
        CheckLevelEndConditionsCmd::SetImplementation([] {});
        scanner = Attach<ScannerGridItemCtrl>(false);
        animator = scanner->sceneObject()->AddComponent<engine::Animator>();
        animator->AddState(ScannerGridItemCtrl::IdleState, 1.0f, true);
        animator->AddState(ScannerGridItemCtrl::ActivateState, 0.5f);
        scanner->sceneObject()->AddComponent<ScannerAnimatorEventForwarderCtrl>()->scannerGridItemCtrl = scanner;
        scanner->scannerAnimator = animator;
        // These components count when a word passes over the cell, not when the cell is cleared.
        CellMechanics(cell).Add(Mechanic<CollectableMechanicComponent, CollectableTraversedProgressMissionMechanicComponent>(
            MechanicType::Scanner, 1));
    }

    std::shared_ptr<Mission> AssignScannerMission() {
        // The goal of 9 lies above the passes made in these tests, so the mission stays unfinished
        // and keeps counting.
        const auto& missions = test::AssignMissions({test::Target("collectable", "Scanner", 9)});
        auto* element = engine::SceneObject::Create("Goal");
        missions.front()->RegisterMissionTileUi("scanner-goal");
        HudElementRegistry::Register("scanner-goal", &element->transform());
        return missions.front();
    }

    ScannerGridItemCtrl* scanner = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ScannerTest, PassesDuringOneScanCountAtOnceAndTheirIndicatorsLeaveApartAfterIt) {
    const auto mission = AssignScannerMission();
    // Three passes 0.05 s apart take 0.15 s, well within the 0.5 s clip, so all of them fall into
    // one scan.
    for (int pass = 0; pass < 3; ++pass) {
        scanner->OnCellTraversed(nullptr);
        StepFrame(0.05);
    }
    EXPECT_EQ(mission->Progress(), 3);  // counted at each pass
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(ScannerGridItemCtrl::ActivateState));
    // The steps are already counted, but no indicator may leave while the clip still runs.
    EXPECT_TRUE(indicators.empty());

    // The clip (0.5 s) ends: the first leaves with the idle state, then one
    // each 0.05 s (a wait resumes on the first frame past its time).
    std::vector<double> leftAt;
    double now = 0.0;
    // The frame limit ends the loop after 1.5 s if an indicator never comes, and the count after
    // it then fails the test.
    for (int frame = 0; frame < 60 && indicators.size() < 3; ++frame) {
        const std::size_t before = indicators.size();
        // Half the stagger time per frame, so departure times are known closely enough to tell the
        // gaps apart.
        StepFrame(0.025);
        now += 0.025;
        for (std::size_t i = before; i < indicators.size(); ++i) leftAt.push_back(now);
    }
    ASSERT_EQ(indicators.size(), 3u);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(ScannerGridItemCtrl::IdleState));
    for (std::size_t i = 1; i < 3; ++i) {
        // Measured from the first departure. For the third indicator, i is 2, so the gap must lie
        // between 0.10 s and 0.125 s; the small constant absorbs rounding in the summed clock.
        const double after = leftAt[i] - leftAt[0];
        EXPECT_GE(after, 0.05 * static_cast<double>(i) - 1e-6) << i;
        EXPECT_LE(after, 0.05 * static_cast<double>(i) + 0.025 + 1e-6) << i;
    }
}

TEST_F(ScannerTest, ADestroyedScannerSendsNoWaitingIndicator) {
    AssignScannerMission();
    // Stretched to a full second, so that the second indicator is certainly still waiting when the
    // scanner is destroyed.
    scanner->multiPageStaggerTime = 1.0f;
    scanner->OnCellTraversed(nullptr);
    scanner->OnCellTraversed(nullptr);
    // Runs only until the scan ends, with a limit of 30 frames in case it never does.
    for (int i = 0; i < 30 && scanner->isPlaying(); ++i) StepFrame(0.05);
    EXPECT_EQ(indicators.size(), 1u);  // the first leaves at once
    engine::Destroy(scanner->sceneObject());
    // Two seconds pass, twice the stagger time, so a wait that outlived the scanner would have
    // sent its indicator by now.
    StepFrames(40, 0.05);
    EXPECT_EQ(indicators.size(), 1u);
}

TEST_F(ScannerTest, WithoutAScannerMissionPassesCountNothingAndNothingAnimates) {
    // A mission is assigned, but not one that collects scanners, so the pass finds nothing to
    // advance.
    test::AssignMissions({test::Target("levelscore", "", 100)});
    scanner->OnCellTraversed(nullptr);
    StepFrames(40, 0.05);
    EXPECT_FALSE(scanner->isPlaying());
    // Asks only that the scan did not start, without tying the test to a particular resting state.
    EXPECT_NE(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(ScannerGridItemCtrl::ActivateState));
    EXPECT_TRUE(indicators.empty());
}

class CameraTest : public MechanicKindCtrlsTest {
protected:
    void SetUp() override {
        MechanicKindCtrlsTest::SetUp();
        engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        sound.AddConfig("CameraClick");
        camera = Attach<CameraGridItemCtrl>(false);
        // Disabled while the animator, the scaled parts and the model are set up, then enabled
        // again once they are in place.
        camera->SetEnabled(false);
        animator = camera->sceneObject()->AddComponent<engine::Animator>();
        animator->AddState(CameraGridItemCtrl::IdleState, 1.0f, true);
        animator->AddState(CameraGridItemCtrl::ActivateState, 0.3f);
        camera->cameraAnimator = animator;
        camera->flashScaleParent = engine::SceneObject::Create("Flash", camera->sceneObject());
        camera->cameraScaleParent = engine::SceneObject::Create("Body", camera->sceneObject());
        // The flash pulses to 1.5 and ends at zero. Its 0.2 s is also the least gap between two
        // clicks that a test below expects.
        camera->flashScaleData.duration = 0.2f;
        camera->flashScaleData.pulseScale = engine::Vector3(1.5f, 1.5f, 1.0f);
        camera->flashScaleData.targetScale = engine::Vector3::zero();
        camera->cameraScaleData.duration = 0.1f;
        camera->cameraScaleData.pulseScale = engine::Vector3(1.1f, 1.1f, 1.0f);
        camera->cameraClicks = "CameraClick";
        CellMechanics(cell).Add(Mechanic<>(MechanicType::Camera, 1));
        camera->SetEnabled(true);
        // Stamps a click with the fixture's clock. Run moves that clock on after the frame, so a
        // click carries the time at which its frame began.
        clicked = camera->onCameraClick.Add([this] { clicks.push_back(now); });
    }

    std::shared_ptr<Mission> AssignCameraMission() {
        const auto& missions = test::AssignMissions({test::Target("collectable", "Camera", 9)});
        auto* element = engine::SceneObject::Create("Goal");
        missions.front()->RegisterMissionTileUi("camera-goal");
        HudElementRegistry::Register("camera-goal", &element->transform());
        return missions.front();
    }

    // A cleared cell at the position; only its place matters here.
    TileCell* At(int row, int column) {
        // A bare cell with no tile and no binding to the board, so row and column are all that a
        // listener can use from it.
        auto* other = engine::SceneObject::Create("Cleared")->AddComponent<TileCell>();
        other->Row = row;
        other->Column = column;
        return other;
    }

    // Steps frames of 0.05 s and keeps the clock beside them. An indicator found after a frame
    // gets the time at that frame's end, while a click inside the frame gets the time at its
    // start.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const std::size_t before = indicators.size();
            StepFrame(0.05);
            now += 0.05;
            for (std::size_t i = before; i < indicators.size(); ++i) photos.push_back(now);
        }
    }

    CameraGridItemCtrl* camera = nullptr;
    engine::Animator* animator = nullptr;
    engine::Subscription clicked;
    double now = 0.0;
    std::vector<double> clicks;
    std::vector<double> photos;
};

TEST_F(CameraTest, TheCellsRightOfAndAboveCountTwoStepsWithTwoClicksEachAfterTheLastFlashAndTwoPhotos) {
    const auto mission = AssignCameraMission();
    // The camera is at row 2, column 1.
    GameEvents::ClearCells.Raise(std::vector<TileCell*>{At(2, 2), At(1, 1), At(0, 0)}, nullptr);
    EXPECT_EQ(mission->Progress(), 2);  // counted at once
    // Three seconds, enough for both clicks with their flashes and for both photos to leave.
    Run(60);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_GE(clicks[1] - clicks[0], 0.2 - 1e-6);  // the first flash ran its course first
    EXPECT_EQ(sound.Played(), (std::vector<std::string>{"CameraClick", "CameraClick"}));
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_GT(photos[0], clicks[0]);
    EXPECT_GT(photos[1], photos[0]);
    for (const auto& photo : indicators) EXPECT_TRUE(dynamic_cast<CameraIndicatorSpawnDto*>(photo.get()));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(CameraGridItemCtrl::IdleState));
    // Zero is the flash's target scale, so the pulse has ended and not merely passed its peak.
    EXPECT_FLOAT_EQ(camera->flashScaleParent->transform().localScale.x, 0.0f);  // the flash is out again
}

TEST_F(CameraTest, OnlyCellsSharingASideCountAndTheOwnCellAmongTheExtraClearsOnce) {
    const auto mission = AssignCameraMission();
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cleared;
        std::vector<std::pair<int, int>> extra;
        int steps;
    };
    // In the last row (3, 1) appears in both lists and counts once, and the camera's own cell (2,
    // 1) adds the other step, which makes 2 and not 3.
    const std::vector<Case> cases = {
        {"a diagonal neighbour alone", {{1, 2}}, {}, 0},
        {"two cells away", {{2, 3}, {0, 1}}, {}, 0},
        {"the left and the lower neighbour", {{2, 0}, {3, 1}}, {}, 2},
        {"extra clears of the own cell and a side neighbour", {{3, 1}}, {{2, 1}, {3, 1}}, 2},
    };
    // One mission serves all rows, so the expected progress adds up: 0, 0, 2 and 4.
    int total = 0;
    for (const Case& test : cases) {
        std::vector<TileCell*> cleared;
        for (const auto& [row, column] : test.cleared) cleared.push_back(At(row, column));
        TileCellDataList extra;
        for (const auto& [row, column] : test.extra) extra.push_back(test::MakeRecord(row, column));
        // The extra list is a local passed by address, so it only has to last as long as this
        // call.
        GameEvents::ClearCells.Raise(cleared, &extra);
        total += test.steps;
        EXPECT_EQ(mission->Progress(), total) << test.what;
    }
    Run(80);
    // Four steps over all rows give four clicks and four photos, though they were raised in one go
    // without a frame in between.
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_EQ(photos.size(), 4u);
}

TEST_F(CameraTest, WithoutACameraMissionOrWhenDisabledNothingClicks) {
    // A score mission only, so the neighbour that would otherwise count has no mission to advance.
    test::AssignMissions({test::Target("levelscore", "", 100)});
    GameEvents::ClearCells.Raise(std::vector<TileCell*>{At(2, 2)}, nullptr);
    Run(20);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(indicators.empty());

    // Disabled with steps queued: the clicks and photos are dropped.
    const auto mission = AssignCameraMission();
    // All three cells share a side with the camera, so three steps are counted at once while their
    // clicks wait in line.
    GameEvents::ClearCells.Raise(std::vector<TileCell*>{At(2, 2), At(2, 0), At(1, 1)}, nullptr);
    Run(1);
    // Only the first click fits into this frame, which leaves two queued when the camera is
    // disabled.
    EXPECT_EQ(clicks.size(), 1u);
    camera->SetEnabled(false);
    GameEvents::ClearCells.Raise(std::vector<TileCell*>{At(2, 2)}, nullptr);  // not heard
    // Steps counted before disabling stay counted. The raise after it adds none, so the progress
    // remains 3.
    EXPECT_EQ(mission->Progress(), 3);
    camera->SetEnabled(true);
    // Enabling the camera again must not revive the two dropped clicks, and three seconds would be
    // enough for them to show.
    Run(60);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(indicators.empty());
}

}  // namespace
}  // namespace lexiburst
