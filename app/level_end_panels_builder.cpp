#include "app/level_end_panels_builder.h"

#include <memory>
#include <string>

#include "app/mission_display_templates.h"
#include "app/roadmap_views.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/widgets/hud_element_registration_ctrl.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "meta/rewards/reward_display_factory.h"
#include "round/level_end/level_complete_star_display_ctrl.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_end_popup_completed_ui_panel.h"
#include "round/level_end/level_failed_display_animator_ctrl.h"
#include "round/level_end/level_failed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.78f};
constexpr engine::Color OnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color GoldColor{0.85f, 0.62f, 0.12f, 1.0f};
constexpr float kMissionSide = 180.0f;

// The round is over beneath these panels: their dim takes every touch.
template <typename Panel>
Panel* AddPanel(const char* name, engine::SceneObject& canvas) {
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    ui::AddImage(*ui::Fill("Dim", object), DimColor)->raycastTarget = true;
    return object->AddComponent<Panel>();
}

engine::SceneObject* Frame(engine::SceneObject& panel, engine::Vector2 size) {
    engine::SceneObject* frame = ui::Centered("Frame", &panel, size);
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    return frame;
}

engine::Text* Label(engine::SceneObject& parent, const char* name, const std::string& value, float size,
                    engine::Vector2 box, engine::Vector2 at, engine::Color color = OnFrameColor) {
    engine::Text* text = ui::AddText(*ui::Centered(name, &parent, box, at), value, size);
    text->color = color;
    return text;
}

engine::Button* Button(engine::SceneObject& parent, const char* name, const char* label, engine::Vector2 size,
                       engine::Vector2 at, const char* sprite) {
    return ui::AddButton(*ui::Centered(name, &parent, size, at), label, 60.0f, UiArt::Get(sprite));
}

// A coin reward as "+N" in gold; the coins it wins fly from it.
engine::Prefab CoinRewardView() {
    return engine::Prefab{"CoinReward", [](engine::SceneObject& object) {
                              auto* rect = object.AddComponent<engine::RectTransform>();
                              rect->SetSizeDelta({260.0f, 90.0f});
                              auto* view = object.AddComponent<CurrencyRewardDisplayCtrl>();
                              engine::Text* text = ui::AddText(object, "", 72.0f);
                              text->color = GoldColor;
                              view->amountText = text;
                              view->coinFlySourceAnchor = rect;
                          }};
}

RewardsDisplayCtrl* AddRewards(engine::SceneObject& parent, float y) {
    engine::SceneObject* strip = ui::Centered("Rewards", &parent, {640.0f, 100.0f}, {0.0f, y});
    auto* row = strip->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* display = strip->AddComponent<RewardsDisplayCtrl>();
    display->rewardsParent = strip;
    display->levelRewardContainer = true;
    display->rewardDisplayFactory = std::make_shared<RewardDisplayFactory>();
    display->rewardDisplayFactory->Register<CurrencyRewardDataModel>(CoinRewardView());
    return display;
}

void BuildNoMovesLeftPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<NoMovesLeftUIPanel>("NoMovesLeftPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {760.0f, 360.0f});
    Label(*frame, "Title", "No moves left", 84.0f, {700.0f, 140.0f}, {0.0f, 0.0f});
}

// The revive look offers coins or a video for more moves, and the exit
// button turns the offer down; the failed look shows the missions left
// undone, and the exit button leaves.
void BuildLevelFailedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<LevelFailedUIPanel>("LevelFailedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 1120.0f});
    auto* animator = panel->sceneObject()->AddComponent<LevelFailedDisplayAnimatorCtrl>();
    panel->levelFailedDisplayAnimator = animator;

    engine::SceneObject* revive = ui::Fill("ReviveLook", frame);
    engine::SceneObject* failed = ui::Fill("FailedLook", frame);
    animator->failedObjectsToDisable.emplace_back(revive);
    animator->failedObjectsToEnable.emplace_back(failed);

    Label(*revive, "Title", "Keep playing?", 84.0f, {780.0f, 120.0f}, {0.0f, 420.0f});
    Label(*revive, "AtStake", "You would give up", 48.0f, {780.0f, 80.0f}, {0.0f, 290.0f});
    panel->rewardsDisplay = AddRewards(*revive, 200.0f);

    engine::SceneObject* coins = ui::Fill("CoinOffer", revive);
    panel->currencyParents.emplace_back(coins);
    panel->currencyButton = Button(*coins, "CoinButton", "", {600.0f, 170.0f}, {0.0f, 10.0f}, "button_green");
    engine::SceneObject* button = panel->currencyButton->sceneObject();
    panel->currencyMovesGained = Label(*button, "Moves", "", 64.0f, {260.0f, 90.0f}, {-140.0f, 0.0f}, ui::TextColor);
    panel->currencyCostText = Label(*button, "Cost", "", 64.0f, {220.0f, 90.0f}, {150.0f, 0.0f}, GoldColor);

    engine::SceneObject* video = ui::Fill("VideoOffer", revive);
    panel->rewardedVideoParents.emplace_back(video);
    panel->rewardedVideoButton = Button(*video, "VideoButton", "", {600.0f, 150.0f}, {0.0f, -180.0f}, "button_blue");
    engine::SceneObject* videoButton = panel->rewardedVideoButton->sceneObject();
    panel->rewardedVideoRewardAmountText =
        Label(*videoButton, "Moves", "", 56.0f, {260.0f, 80.0f}, {-120.0f, 0.0f}, ui::TextColor);
    panel->rewardedVideoLeftText = Label(*videoButton, "Left", "", 44.0f, {200.0f, 80.0f}, {170.0f, 0.0f}, ui::TextColor);

    Label(*failed, "Title", "Level failed", 84.0f, {780.0f, 120.0f}, {0.0f, 420.0f});
    Label(*failed, "MissionsLeft", "Missions left", 48.0f, {780.0f, 80.0f}, {0.0f, 290.0f});
    engine::SceneObject* missions = ui::Centered("Missions", failed, {780.0f, kMissionSide}, {0.0f, 140.0f});
    panel->missionDisplay = AddMissionDisplayRow(*missions, "LevelFailed", kMissionSide, 30.0f);
    panel->continueButton = Button(*failed, "PlayAgainButton", "Play again", {600.0f, 170.0f}, {0.0f, -120.0f},
                                   "button_green");

    // One button, two meanings: it turns the offer down, then it leaves.
    panel->exitButton = Button(*frame, "ExitButton", "", {600.0f, 150.0f}, {0.0f, -400.0f}, "button_blue");
    engine::SceneObject* exit = panel->exitButton->sceneObject();
    engine::Text* decline = ui::AddText(*ui::Fill("Decline", exit), "No thanks", 60.0f);
    engine::Text* leave = ui::AddText(*ui::Fill("Leave", exit), "Menu", 60.0f);
    animator->failedObjectsToDisable.emplace_back(decline->sceneObject());
    animator->failedObjectsToEnable.emplace_back(leave->sceneObject());

    // Turning the offer down takes the one step the panel opens with.
    panel->denyCounterContainers.resize(1);
}

void BuildLevelEndPopupCompletedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<LevelEndPopupCompletedUIPanel>("LevelEndPopupCompletedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {760.0f, 360.0f});
    Label(*frame, "Title", "Level complete!", 84.0f, {700.0f, 140.0f}, {0.0f, 0.0f});
    panel->onShow.Add([target = engine::Ref<LevelEndPopupCompletedUIPanel>(panel)] {
        if (LevelEndPopupCompletedUIPanel* live = target.Get()) live->TriggerAd();
    });
}

LevelCompleteStarDisplayCtrl* BuildLevelCompletedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<LevelCompletedUIPanel>("LevelCompletedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 1240.0f});
    panel->levelNumberText = Label(*frame, "Level", "", 96.0f, {780.0f, 130.0f}, {0.0f, 500.0f});
    auto* stars = frame->AddComponent<LevelCompleteStarDisplayCtrl>();
    Label(*frame, "StarsLabel", "Stars", 48.0f, {300.0f, 70.0f}, {0.0f, 400.0f});
    stars->starsEarnedText = Label(*frame, "Stars", "", 72.0f, {300.0f, 90.0f}, {0.0f, 330.0f}, GoldColor);
    panel->starDisplay = stars;
    Label(*frame, "BestWordLabel", "Best word today", 44.0f, {780.0f, 64.0f}, {0.0f, 250.0f});
    panel->bestWordTodayText = Label(*frame, "BestWord", "", 60.0f, {780.0f, 80.0f}, {0.0f, 185.0f});
    engine::SceneObject* words = ui::Centered("WordsFound", frame, {760.0f, 420.0f}, {0.0f, -40.0f});
    for (int column = 0; column < 2; ++column) {
        engine::SceneObject* box =
            ui::Centered(column == 0 ? "Column1" : "Column2", words, {370.0f, 420.0f}, {column == 0 ? -190.0f : 190.0f, 0.0f});
        engine::Text* text = ui::AddText(*box, "", 46.0f, engine::TextAnchor::UpperCenter);
        text->color = OnFrameColor;
        panel->wordsFoundColumns.emplace_back(text);
    }
    panel->txtMovesRemaining = Label(*frame, "MovesLeft", "", 56.0f, {780.0f, 80.0f}, {0.0f, -290.0f});
    panel->rewardsDisplay = AddRewards(*frame, -380.0f);
    // The coins won fly from the reward into the HUD's tally as it opens.
    panel->onShow.Add([target = engine::Ref<LevelCompletedUIPanel>(panel)] {
        if (LevelCompletedUIPanel* live = target.Get()) live->PlayCoinStorm();
    });
    panel->continueButton = Button(*frame, "ContinueButton", "Continue", {600.0f, 160.0f}, {0.0f, -510.0f},
                                   "button_green");
    // The celebration's stars find the badge through the HUD registry, and
    // circle the count they land in.
    auto* registration = frame->AddComponent<HudElementRegistrationCtrl>();
    registration->id = std::string(kLevelCompleteStarBadgeId);
    registration->hudTransform = stars->starsEarnedText->sceneObject();
    BuildGameRoadmapBar(*panel);
    return stars;
}

}  // namespace

LevelCompleteStarDisplayCtrl* BuildLevelEndPanels(engine::SceneObject& canvas) {
    BuildNoMovesLeftPanel(canvas);
    BuildLevelFailedPanel(canvas);
    BuildLevelEndPopupCompletedPanel(canvas);
    return BuildLevelCompletedPanel(canvas);
}

}  // namespace lexiburst::app
