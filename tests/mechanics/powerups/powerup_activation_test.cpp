/*
 * Follows a powerup from a button press, through the purchase or confirmation panel, to its run
 * and completion. The runs are scripted: they wait until the test chooses an ending, so the state
 * during a run can be checked as well as the state after it. Recorded events show what was
 * triggered, completed or refused, and the save data shows whether stock was spent. Stock, configs
 * and constraints have to be set before MakeRow, because the buttons are made and configured from
 * them at that point.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/core/subscription.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/powerups/gameplay_powerups_ctrl.h"
#include "mechanics/powerups/powerup_confirmation_ui_panel.h"
#include "mechanics/powerups/powerup_purchase_ui_panel.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "mechanics/powerups/trigger_powerup_cmd.h"
#include "meta/economy/economy_progression_state.h"
#include "presentation/powerups/powerups_button_ctrl.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "round/constraints/level_constraint_data_model.h"
#include "round/constraints/level_constraints_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_data_model.h"
#include "round/level/level_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/mechanics/powerups/powerups_test_helpers.h"

namespace lexiburst {
namespace {

// A powerup kind whose run the test ends: it waits until told to finish,
// fail or cancel.
class ScriptedFunctionalityCtrl : public PowerupFunctionalityCtrl {
public:
    enum class End { None, Succeed, Fail, Cancel };
    End end = End::None;
    // Whether the "Powerups" game element was in use during the run, as last seen from inside it.
    bool heldElement = false;

    // Waits one frame at a time and samples the element on each pass. Succeed has no call of its
    // own: a run that returns without reporting failure or cancel counts as a success. If the
    // ending is already set when the run starts, the loop is skipped and heldElement keeps its old
    // value.
    engine::Routine DoPowerupFunctionality() override {
        while (end == End::None) {
            heldElement = DynamicGameElementState::Uses("Powerups") > 0;
            co_await engine::NextFrame{};
        }
        if (end == End::Fail) PowerupFailed();
        if (end == End::Cancel) PowerupCancelled();
    }
};

// Sets up both panels, the button row and scripted controllers for find-the-word and cross clear.
// Board blast deliberately has no controller here, which one of the tests depends on. The row has
// no buttons until MakeRow is called.
class PowerupActivationTest : public test::PowerupsTest {
protected:
    void SetUp() override {
        test::PowerupsTest::SetUp();
        // The buttons show from the packaged looks.
        engine::SceneObject::Create("VisualDatabases")->AddComponent<VisualDatabaseScriptableObjectManager>()->visualDatabase =
            VisualDatabaseIndex::LoadLogged();
        engine::Canvas* canvas = test::MakeRootCanvas();
        purchase = test::AddPanel<PowerupPurchaseUIPanel>("PowerupPurchase", canvas->sceneObject());
        purchase->currencyButton = test::AddButton("Coins", purchase->sceneObject());
        confirmation = test::AddPanel<PowerupConfirmationUIPanel>("PowerupConfirmation", canvas->sceneObject());
        confirmation->powerupConfirmationButton = test::AddButton("Confirm", confirmation->sceneObject());
        manager = test::MakeManager();

        auto* row = engine::CreateUIObject("Row", canvas->sceneObject());
        container = row->AddComponent<PowerupsButtonContainerCtrl>();
        container->buttonContainerParent = row;
        container->powerupsButtonParent = row;
        // The recipe gives each button its own child "Banned", which the constraint test reads as
        // the first entry of levelConstraintParents.
        container->buttonTemplate = engine::Prefab{"PowerupButton", [](engine::SceneObject& object) {
            object.AddComponent<engine::RectTransform>();
            auto* button = object.AddComponent<PowerupsButtonCtrl>();
            button->button = object.AddComponent<engine::Button>();
            button->visualProgressionCtrl = object.AddComponent<PowerupsVisualProgressionCtrl>();
            button->levelConstraintParents.push_back(engine::CreateUIObject("Banned", &object));
        }};

        auto* runner = engine::SceneObject::Create("Powerups");
        gameplay = runner->AddComponent<GameplayPowerupsCtrl>();
        // The order matters: kinds[0] is find-the-word and kinds[1] is cross clear, and tests
        // address them by index.
        for (const char* id : {PowerupsConstants::PowerupFindTheWord, PowerupsConstants::PowerupCrossClear}) {
            auto* kind = engine::SceneObject::Create(id, runner)->AddComponent<ScriptedFunctionalityCtrl>();
            kind->powerupID = id;
            gameplay->powerupFunctionalityCtrls.push_back(kind);
            kinds.push_back(kind);
        }

        // Ids are kept in order of arrival, so comparing the whole list also catches a second or
        // unwanted event.
        subscriptions += PowerupsEvents::TriggerPowerup.Add([this](const std::string& id) { triggered.push_back(id); });
        subscriptions += PowerupsEvents::PowerupCompleted.Add([this](const std::string& id) { completed.push_back(id); });
        subscriptions += GameEvents::LevelConstraintViolatedPowerup.Add(
            [this](const std::string& id) { violations.push_back(id); });
    }

    // Stock and lock of each powerup, then the row made for the level.
    void Own(const std::string& id, int amount, bool unlocked = true) {
        auto save = PowerupsProgressionState::GetPowerupSaveData(id);
        save->amountOwned = amount;
        save->unlocked = unlocked;
    }
    // Raises the event that makes the container build its buttons, then steps a frame. Later
    // changes to the config or stock are not part of this build.
    void MakeRow() {
        GameEvents::LevelConfigLoaded.Raise();
        StepFrame();
    }
    // Gives null when the row has no button for the id. Most callers use the result directly, so
    // MakeRow must have run with that powerup enabled.
    PowerupsButtonCtrl* ButtonOf(const std::string& id) const {
        engine::RectTransform* rect = container->GetPowerupButtonByID(id);
        return rect ? rect->sceneObject()->GetComponent<PowerupsButtonCtrl>() : nullptr;
    }
    int Owned(const std::string& id) const { return PowerupsProgressionState::GetPowerupSaveData(id)->amountOwned; }

    PowerupPurchaseUIPanel* purchase = nullptr;
    PowerupConfirmationUIPanel* confirmation = nullptr;
    UIManager* manager = nullptr;
    PowerupsButtonContainerCtrl* container = nullptr;
    GameplayPowerupsCtrl* gameplay = nullptr;
    std::vector<ScriptedFunctionalityCtrl*> kinds;
    engine::SubscriptionSet subscriptions;
    std::vector<std::string> triggered, completed, violations;
};

TEST_F(PowerupActivationTest, TheRowHasOneButtonPerEnabledPowerupInListOrder) {
    config->boardBlastPowerupConfig->enabled = false;
    MakeRow();
    std::vector<std::string> ids;
    // Passing true includes inactive children, so a hidden button would be listed as well.
    for (auto* button : container->buttonContainerParent->GetComponentsInChildren<PowerupsButtonCtrl>(true))
        ids.push_back(button->PowerupID().value_or("<none>"));
    EXPECT_EQ(ids, (std::vector<std::string>{PowerupsConstants::PowerupFindTheWord, PowerupsConstants::PowerupCrossClear}));
    EXPECT_TRUE(container->buttonContainerParent->activeSelf());

    // A lookup for a powerup left out of the row gives null and logs an error.
    EXPECT_EQ(container->GetPowerupButtonByID(PowerupsConstants::PowerupBoardBlast), nullptr);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Cannot find button for ID: powerup-board-blast"));
}

TEST_F(PowerupActivationTest, WithPowerupsOffTheRowStaysHidden) {
    config->enabled = false;
    MakeRow();
    EXPECT_FALSE(container->buttonContainerParent->activeSelf());
}

TEST_F(PowerupActivationTest, NoneOwnedOpensThePurchasePanelAndABuyFiresWithoutASecondPress) {
    // With confirmation off, nothing stands between the purchase and the trigger, so the buy
    // itself has to fire the powerup.
    config->findTheWordPowerupConfig->confirmationPanelEnabled = false;
    Own(PowerupsConstants::PowerupFindTheWord, 0);
    MakeRow();
    PowerupsButtonCtrl* button = ButtonOf(PowerupsConstants::PowerupFindTheWord);
    ASSERT_NE(button, nullptr);

    button->OnButtonPress();
    StepFrames(2);
    EXPECT_TRUE(purchase->PanelShowing());
    EXPECT_TRUE(triggered.empty());

    EconomyProgressionState::AddItem("coins", 500);
    test::Click(purchase->currencyButton.Get());
    // The purchase raises the stock from 0 to 5. It stays at 5 although the powerup has fired,
    // because the scripted run is still waiting and one is spent only when a run succeeds.
    EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 5);
    EXPECT_EQ(triggered, (std::vector<std::string>{PowerupsConstants::PowerupFindTheWord}));
}

TEST_F(PowerupActivationTest, APowerupAskingForConfirmationFiresFromThePanel) {
    Own(PowerupsConstants::PowerupCrossClear, 2);
    MakeRow();
    ButtonOf(PowerupsConstants::PowerupCrossClear)->OnButtonPress();
    StepFrames(2);
    EXPECT_TRUE(confirmation->PanelShowing());
    EXPECT_TRUE(triggered.empty());
    test::Click(confirmation->powerupConfirmationButton.Get());
    EXPECT_EQ(triggered, (std::vector<std::string>{PowerupsConstants::PowerupCrossClear}));
    // The run hasn't been told to end, so the powerup is still the active one here.
    EXPECT_EQ(PowerupsGameplayState::ActivePowerup->powerupID, PowerupsConstants::PowerupCrossClear);
}

TEST_F(PowerupActivationTest, ABannedPowerupShowsItsMarksAndAPressReportsTheViolation) {
    auto level = std::make_shared<LevelDataModel>();
    level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
    level->levelConstraints->enabled = true;
    level->levelConstraints->constraints = {{"bannedPowerups", R"({"powerups": ["powerup-cross-clear"]})"}};
    // The level must be active before its constraints are configured, and both must happen before
    // MakeRow so that the buttons pick up the ban.
    LevelState::SetActiveLevel(level);
    LevelConstraintsState::ConfigureForLevel();
    // Stock is given to both powerups, so the refusal below comes from the ban and not from an
    // empty stock.
    Own(PowerupsConstants::PowerupCrossClear, 2);
    Own(PowerupsConstants::PowerupFindTheWord, 2);
    MakeRow();
    PowerupsButtonCtrl* bannedButton = ButtonOf(PowerupsConstants::PowerupCrossClear);
    EXPECT_TRUE(bannedButton->levelConstrained);
    EXPECT_TRUE(bannedButton->levelConstraintParents[0]->activeSelf());
    EXPECT_FALSE(ButtonOf(PowerupsConstants::PowerupFindTheWord)->levelConstraintParents[0]->activeSelf());

    bannedButton->OnButtonPress();
    StepFrames(2);
    EXPECT_EQ(violations, (std::vector<std::string>{PowerupsConstants::PowerupCrossClear}));
    EXPECT_FALSE(confirmation->PanelShowing());
    EXPECT_TRUE(triggered.empty());
}

TEST_F(PowerupActivationTest, ALockedPowerupOrAPressDuringTheEndCheckDoesNothing) {
    config->findTheWordPowerupConfig->confirmationPanelEnabled = false;
    // Three are owned but the powerup is locked, so the lock alone must stop the press. It is
    // pressed before the end flag is set, which keeps the two reasons apart.
    Own(PowerupsConstants::PowerupCrossClear, 3, false);
    Own(PowerupsConstants::PowerupFindTheWord, 3);
    MakeRow();
    ButtonOf(PowerupsConstants::PowerupCrossClear)->OnButtonPress();
    GameplayEndingState::GameEndTriggered = true;
    ButtonOf(PowerupsConstants::PowerupFindTheWord)->OnButtonPress();
    StepFrames(2);
    EXPECT_TRUE(triggered.empty());
    EXPECT_FALSE(confirmation->PanelShowing());
    EXPECT_FALSE(purchase->PanelShowing());

    GameplayEndingState::GameEndTriggered = false;
    // The same button now fires, so it was the flag that held it back. Exactly one trigger is
    // recorded, which also shows that the earlier press wasn't stored for later.
    ButtonOf(PowerupsConstants::PowerupFindTheWord)->OnButtonPress();
    EXPECT_EQ(triggered, (std::vector<std::string>{PowerupsConstants::PowerupFindTheWord}));
}

TEST_F(PowerupActivationTest, ARunLocksEveryButtonHoldsTheElementAndASuccessSpendsOne) {
    Own(PowerupsConstants::PowerupFindTheWord, 2);
    Own(PowerupsConstants::PowerupCrossClear, 2);
    MakeRow();
    // Triggers the command directly, without the button or its panel. The frames that follow let
    // the run start and sample the element.
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
    StepFrames(3);
    // The lock covers the whole row, cross clear included, although only find-the-word is running.
    for (const char* id : {PowerupsConstants::PowerupFindTheWord, PowerupsConstants::PowerupCrossClear})
        EXPECT_FALSE(ButtonOf(id)->button->interactable) << id;
    EXPECT_TRUE(kinds[0]->heldElement);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Starting powerup functionality: powerup-find-the-word"));

    kinds[0]->end = ScriptedFunctionalityCtrl::End::Succeed;
    ASSERT_TRUE(StepUntil([this] { return !completed.empty(); }, 10));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Finished powerup functionality: powerup-find-the-word"));
    // By the time completion is reported, one is spent (2 to 1), the use is counted, the element
    // is released, the active powerup is cleared and the buttons work again. The button's own
    // amount has followed the save data.
    EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 1);
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupFindTheWord)->totalAmountUsed, 1);
    EXPECT_EQ(DynamicGameElementState::Uses("Powerups"), 0);
    EXPECT_FALSE(PowerupsGameplayState::ActivePowerup);
    for (const char* id : {PowerupsConstants::PowerupFindTheWord, PowerupsConstants::PowerupCrossClear})
        EXPECT_TRUE(ButtonOf(id)->button->interactable) << id;
    EXPECT_EQ(ButtonOf(PowerupsConstants::PowerupFindTheWord)->currentOwnedAmount, 1);
}

TEST_F(PowerupActivationTest, ACancelledOrFailedRunSpendsNothing) {
    Own(PowerupsConstants::PowerupFindTheWord, 2);
    for (auto end : {ScriptedFunctionalityCtrl::End::Cancel, ScriptedFunctionalityCtrl::End::Fail}) {
        // Both resets are needed on the second pass. A leftover id would satisfy the wait below at
        // once, and a leftover ending would finish the new run before the test chose its outcome.
        completed.clear();
        kinds[0]->end = ScriptedFunctionalityCtrl::End::None;
        TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
        StepFrames(2);
        kinds[0]->end = end;
        ASSERT_TRUE(StepUntil([this] { return !completed.empty(); }, 10));
        EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 2);
        // The controller is reused, so a flag left set would turn a later success into a cancel or
        // failure.
        EXPECT_FALSE(kinds[0]->cancelled || kinds[0]->failed) << "reset after the run";
    }
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Powerup powerup-find-the-word has been cancelled."));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Powerup powerup-find-the-word has failed."));
}

TEST_F(PowerupActivationTest, WithoutAControllerThePowerupCompletesAtOnceUnsuccessfully) {
    Own(PowerupsConstants::PowerupBoardBlast, 2);
    // No frame is stepped before the checks: with no controller for the id, completion arrives
    // inside this call and the stock stays at 2.
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupBoardBlast);
    EXPECT_EQ(completed, (std::vector<std::string>{PowerupsConstants::PowerupBoardBlast}));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupBoardBlast), 2);
}

TEST_F(PowerupActivationTest, WithNoControllersAtAllThePowerupStillCompletesAndFreesTheButtons) {
    Own(PowerupsConstants::PowerupFindTheWord, 2);
    MakeRow();
    // Here the list is empty, where the test above has controllers but none that match. Both must
    // complete within the call, or the active powerup and the locked buttons would stay as they
    // are.
    gameplay->powerupFunctionalityCtrls.clear();
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
    EXPECT_EQ(completed, (std::vector<std::string>{PowerupsConstants::PowerupFindTheWord}));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 2);
    EXPECT_FALSE(PowerupsGameplayState::ActivePowerup);
    EXPECT_TRUE(ButtonOf(PowerupsConstants::PowerupFindTheWord)->button->interactable);
}

TEST_F(PowerupActivationTest, NothingFiresWithoutStock) {
    // The powerup is unlocked, so the missing stock is what stops it. The attempt is logged before
    // it is refused, but TriggerPowerup isn't raised.
    Own(PowerupsConstants::PowerupFindTheWord, 0);
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
    EXPECT_TRUE(triggered.empty());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Attempting to trigger powerup: powerup-find-the-word"));
}

TEST_F(PowerupActivationTest, AControllerDestroyedMidRunCompletesUnsuccessfullyAndLetsTheElementGo) {
    Own(PowerupsConstants::PowerupFindTheWord, 2);
    MakeRow();
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
    StepFrames(2);
    // The ending is still None, so the run can't finish by itself and completion must come from
    // the controller's destruction. The pointer in kinds[0] must not be used after this.
    engine::Destroy(kinds[0]->sceneObject());
    ASSERT_TRUE(StepUntil([this] { return !completed.empty(); }, 10));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 2);
    EXPECT_EQ(DynamicGameElementState::Uses("Powerups"), 0);
    EXPECT_TRUE(ButtonOf(PowerupsConstants::PowerupFindTheWord)->button->interactable);
}

TEST_F(PowerupActivationTest, ACancelButtonRunsItsActionOnce) {
    MakeRow();
    PowerupsButtonCtrl* button = ButtonOf(PowerupsConstants::PowerupCrossClear);
    int cancels = 0;
    // The action is used up by the first press. The second finds nothing left to cancel, so the
    // count stays at 1, and neither press triggers a powerup.
    button->ConfigureCancelButton(nullptr, [&cancels] { ++cancels; });
    button->OnButtonPress();
    button->OnButtonPress();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(triggered.empty());
}

TEST_F(PowerupActivationTest, TheStockShowsTheAmountTheAdOfferOrTheLockWithItsLevel) {
    struct Case {
        int owned;
        bool unlocked;
        bool amountShown, adShown, lockShown;
    };
    // Two owned shows the amount, none owned shows the ad offer, and a locked powerup shows the
    // lock even with three owned: the lock is decided before the stock.
    const Case cases[] = {{2, true, true, false, false}, {0, true, false, true, false}, {3, false, false, false, true}};
    auto* object = engine::CreateUIObject("Stock");
    auto* stock = object->AddComponent<PowerupsVisualProgressionCtrl>();
    stock->ownedAmountParent = engine::CreateUIObject("Owned", object);
    stock->ownedAmountText = engine::CreateUIObject("Amount", object)->AddComponent<engine::Text>();
    stock->adsParent = engine::CreateUIObject("Ad", object);
    stock->lockedParent = engine::CreateUIObject("Locked", object);
    stock->unlockLevelText = engine::CreateUIObject("Level", object)->AddComponent<engine::Text>();
    // One object serves all the cases, so each Configure must also hide what the case before it
    // had shown.
    for (const Case& c : cases) {
        Own(PowerupsConstants::PowerupCrossClear, c.owned, c.unlocked);
        stock->Configure(GetPowerupFromIdQry<>::Execute(PowerupsConstants::PowerupCrossClear));
        EXPECT_EQ(stock->ownedAmountParent->activeSelf(), c.amountShown) << c.owned << c.unlocked;
        EXPECT_EQ(stock->adsParent->activeSelf(), c.adShown) << c.owned << c.unlocked;
        EXPECT_EQ(stock->lockedParent->activeSelf(), c.lockShown) << c.owned << c.unlocked;
        // Both texts are filled in for every case, even when the parent that would show the amount
        // is hidden.
        EXPECT_EQ(stock->ownedAmountText->text, std::to_string(c.owned));
        EXPECT_EQ(stock->unlockLevelText->text, "3");
    }
}

}  // namespace
}  // namespace lexiburst
