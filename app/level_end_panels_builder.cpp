/*
 * Builds the object trees of the panels that close a round and hands each panel controller
 * pointers to the parts it drives. AddPanel makes the shell (canvas, group, dim, controller),
 * Frame the box in its middle, and the small helpers put texts, buttons, pictures and reward
 * strips at offsets from their parent's centre, y growing upwards. Texts built empty are there to
 * be written later through the stored pointers. Work that depends on the round's data, such as
 * sizing the word list, waits for a panel's onShow. The order of the builders sets which panel
 * lies over which.
 */
#include "app/level_end_panels_builder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/board_art.h"
#include "app/fit_to_safe_area_ctrl.h"
#include "app/mission_display_templates.h"
#include "app/reward_display_templates.h"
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
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/flow/reward_popup_flow_item_ctrl.h"
#include "foundation/widgets/hud_element_registration_ctrl.h"
#include "meta/progress/rate_us/rate_us_flow_item_ctrl.h"
#include "meta/progress/rate_us/rate_us_star_button_ctrl.h"
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"
#include "meta/rewards/reward_earned_ui_panel_ctrl.h"
#include "round/level_end/level_complete_star_display_ctrl.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_end_popup_completed_ui_panel.h"
#include "round/level_end/level_failed_display_animator_ctrl.h"
#include "round/level_end/level_failed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/level_end/rewards_display_ctrl.h"
#include "presentation/sequencer/pulse_scale_sequencer_command.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/sequencer/sequencer_step_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst::app {

namespace {

// An alpha of 0.78 lets 22% of the scene beneath show through.
constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.78f};
// The default colour of Label; texts laid on a coloured button pass ui::TextColor instead.
constexpr engine::Color OnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color GoldColor{0.85f, 0.62f, 0.12f, 1.0f};
// Serves as both the height of the missions row and the side of a mission in it, so the two stay
// equal.
constexpr float kMissionSide = 180.0f;

// The round is over beneath these panels: their dim takes every touch.
template <typename Panel>
Panel* AddPanel(const char* name, engine::SceneObject& canvas) {
    // The object fills the canvas, so the dim inside it covers the whole screen area and not only
    // the frame.
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // The dim is the first child, so the frame added later lies over it and its buttons get their
    // touches before the dim does.
    ui::AddImage(*ui::Fill("Dim", object), DimColor)->raycastTarget = true;
    // Added last, when the canvas and the canvas group are already on the object.
    return object->AddComponent<Panel>();
}

// Goes in after the dim, and the panel's contents go inside it, so they move and scale with the
// frame as one piece.
engine::SceneObject* Frame(engine::SceneObject& panel, engine::Vector2 size) {
    engine::SceneObject* frame = ui::Centered("Frame", &panel, size);
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    return frame;
}

// Puts a text in a box of its own, centred at an offset from the parent's centre. The returned
// pointer is what a builder stores in its panel when the value changes from round to round; fixed
// captions drop it.
engine::Text* Label(engine::SceneObject& parent, const char* name, const std::string& value, float size,
                    engine::Vector2 box, engine::Vector2 at, engine::Color color = OnFrameColor) {
    engine::Text* text = ui::AddText(*ui::Centered(name, &parent, box, at), value, size);
    text->color = color;
    return text;
}

// Sprites here come from UiArt, while Picture takes its own from BoardArt, so a name must belong
// to the right one. Pass an empty label when the button gets its own child texts, as the two
// offers and the exit button do.
engine::Button* Button(engine::SceneObject& parent, const char* name, const char* label, engine::Vector2 size,
                       engine::Vector2 at, const char* sprite) {
    return ui::AddButton(*ui::Centered(name, &parent, size, at), label, 60.0f, UiArt::Get(sprite));
}

// A picture from the board's drawings, kept in its proportions.
engine::Image* Picture(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                       engine::Vector2 at) {
    engine::Image* image = ui::AddImage(*ui::Centered(name, &parent, size, at), engine::Color::white(), BoardArt::Get(sprite));
    image->preserveAspect = true;
    // Touches pass the picture by and reach what is beneath it, such as the coin button under its
    // icon.
    image->raycastTarget = false;
    return image;
}

// A strip of reward views; the level's strip lists only what the level's
// reward container shows.
RewardsDisplayCtrl* AddRewards(engine::SceneObject& parent, float y, bool levelRewardContainer = true) {
    engine::SceneObject* strip = ui::Centered("Rewards", &parent, {700.0f, 110.0f}, {0.0f, y});
    auto* row = strip->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // With control and expansion off, the reward views keep their own sizes and spare width is not
    // shared out among them. Three views 100 wide take 3 * 100 + 2 * 20 = 340 units, centred in
    // the strip's 700 with 180 free on each side.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* display = strip->AddComponent<RewardsDisplayCtrl>();
    // The strip holds both the layout group and the display, so views made under this parent are
    // lined up by the row.
    display->rewardsParent = strip;
    display->levelRewardContainer = levelRewardContainer;
    display->rewardDisplayFactory = MakeRewardDisplayFactory();
    return display;
}

void BuildNoMovesLeftPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<NoMovesLeftUIPanel>("NoMovesLeftPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {760.0f, 360.0f});
    // The 700 by 140 box leaves 30 units of the frame at each side.
    Label(*frame, "Title", "No moves left", 84.0f, {700.0f, 140.0f}, {0.0f, 0.0f});
}

// The revive look offers coins or a video for more moves, and the exit
// button turns the offer down; the failed look shows the missions left
// undone, and the exit button leaves.
void BuildLevelFailedPanel(engine::SceneObject& canvas) {
    // Both looks fill the same frame and overlap, so just one may be active at a time; the exit
    // button hangs on the frame itself and serves both. Whatever belongs to one look only must be
    // a child of it or be listed with the animator.
    auto* panel = AddPanel<LevelFailedUIPanel>("LevelFailedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 1120.0f});
    // Sits on the panel and not on a look: it switches the looks, and a component on a
    // switched-off object would go off with it.
    auto* animator = panel->sceneObject()->AddComponent<LevelFailedDisplayAnimatorCtrl>();
    panel->levelFailedDisplayAnimator = animator;

    engine::SceneObject* revive = ui::Fill("ReviveLook", frame);
    engine::SceneObject* failed = ui::Fill("FailedLook", frame);
    // Reaching the failed state turns the first list off and the second on, so the revive look
    // goes and the failed one comes in the same step.
    animator->failedObjectsToDisable.emplace_back(revive);
    animator->failedObjectsToEnable.emplace_back(failed);

    Label(*revive, "Title", "Keep playing?", 84.0f, {780.0f, 120.0f}, {0.0f, 420.0f});
    Label(*revive, "AtStake", "Stop now and you give up", 44.0f, {780.0f, 70.0f}, {0.0f, 300.0f});
    panel->rewardsDisplay = AddRewards(*revive, 210.0f);

    // Each offer reads as what it gives and what it costs: "+5 moves" for
    // the coin icon and its price, or for a video (with those left today).
    engine::SceneObject* coins = ui::Fill("CoinOffer", revive);
    // The container is listed rather than the button, so the offer can be shown or hidden whole,
    // apart from the video offer.
    panel->currencyParents.emplace_back(coins);
    panel->currencyButton = Button(*coins, "CoinButton", "", {640.0f, 170.0f}, {0.0f, 20.0f}, "button_green");
    engine::SceneObject* button = panel->currencyButton->sceneObject();
    // The parts share the button's 640 units, which run from -320 to 320: amount from -280, unit
    // up to 15, icon 32 to 118, price 120 to 290. A longer price has to fit its 170 units.
    panel->currencyMovesGained = Label(*button, "Moves", "", 64.0f, {130.0f, 90.0f}, {-215.0f, 0.0f}, ui::TextColor);
    Label(*button, "MovesUnit", "moves", 44.0f, {170.0f, 90.0f}, {-70.0f, -4.0f}, ui::TextColor);
    panel->purchaseCurrencyImage = Picture(*button, "CoinIcon", "coin", {86.0f, 86.0f}, {75.0f, 0.0f});
    panel->currencyCostText = Label(*button, "Cost", "", 64.0f, {170.0f, 90.0f}, {205.0f, 0.0f}, ui::TextColor);

    engine::SceneObject* video = ui::Fill("VideoOffer", revive);
    panel->rewardedVideoParents.emplace_back(video);
    panel->rewardedVideoButton = Button(*video, "VideoButton", "", {640.0f, 150.0f}, {0.0f, -170.0f}, "button_blue");
    engine::SceneObject* videoButton = panel->rewardedVideoButton->sceneObject();
    engine::Text* videoMoves = Label(*videoButton, "Moves", "", 56.0f, {80.0f, 80.0f}, {-230.0f, 0.0f}, ui::TextColor);
    // The number ends at the box's right edge, -230 + 40 = -190, just before the unit's box at
    // -175, so "5" and "10" keep the same distance from the words after them.
    videoMoves->alignment = engine::TextAnchor::MiddleRight;
    Label(*videoButton, "MovesUnit", "more moves", 40.0f, {230.0f, 80.0f}, {-60.0f, -3.0f}, ui::TextColor);
    Label(*videoButton, "Watch", "video", 40.0f, {120.0f, 80.0f}, {130.0f, -3.0f}, ui::TextColor);
    panel->rewardedVideoRewardAmountText = videoMoves;
    panel->rewardedVideoLeftText = Label(*videoButton, "Left", "", 40.0f, {100.0f, 80.0f}, {245.0f, -3.0f}, ui::TextColor);

    Label(*failed, "Title", "Level failed", 84.0f, {780.0f, 120.0f}, {0.0f, 420.0f});
    Label(*failed, "MissionsLeft", "Missions left", 48.0f, {780.0f, 80.0f}, {0.0f, 290.0f});
    engine::SceneObject* missions = ui::Centered("Missions", failed, {780.0f, kMissionSide}, {0.0f, 140.0f});
    // The row's height and the mission size are the same constant, and 30 is passed with it as the
    // last measure of the row.
    panel->missionDisplay = AddMissionDisplayRow(*missions, "LevelFailed", kMissionSide, 30.0f);
    panel->continueButton = Button(*failed, "PlayAgainButton", "Play again", {600.0f, 170.0f}, {0.0f, -120.0f},
                                   "button_green");

    // One button, two meanings: it turns the offer down, then it leaves.
    panel->exitButton = Button(*frame, "ExitButton", "", {600.0f, 150.0f}, {0.0f, -400.0f}, "button_blue");
    engine::SceneObject* exit = panel->exitButton->sceneObject();
    // Both texts fill the button on top of each other, which is why the button's own label is
    // empty; the animator leaves one of them active.
    engine::Text* decline = ui::AddText(*ui::Fill("Decline", exit), "No thanks", 60.0f);
    engine::Text* leave = ui::AddText(*ui::Fill("Leave", exit), "Menu", 60.0f);
    // The captions go into the same lists as the looks, so the button's wording changes in the
    // same step as the screen around it.
    animator->failedObjectsToDisable.emplace_back(decline->sceneObject());
    animator->failedObjectsToEnable.emplace_back(leave->sceneObject());

    // Turning the offer down takes the one step the panel opens with.
    panel->denyCounterContainers.resize(1);
}

void BuildLevelEndPopupCompletedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<LevelEndPopupCompletedUIPanel>("LevelEndPopupCompletedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {760.0f, 360.0f});
    Label(*frame, "Title", "Level complete!", 84.0f, {700.0f, 140.0f}, {0.0f, 0.0f});
    // The handler keeps a Ref and not the bare pointer, and does nothing when the panel is gone by
    // the time it is called.
    panel->onShow.Add([target = engine::Ref<LevelEndPopupCompletedUIPanel>(panel)] {
        if (LevelEndPopupCompletedUIPanel* live = target.Get()) live->TriggerAd();
    });
}

// What a won level's schedule gave (a boost, infinite lives), announced
// after the summary and closed by its button.
void BuildRewardEarnedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<RewardEarnedUIPanelCtrl>("RewardEarnedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 760.0f});
    Label(*frame, "Title", "Reward earned!", 84.0f, {780.0f, 120.0f}, {0.0f, 250.0f});
    Label(*frame, "Subtitle", "Yours to enjoy", 46.0f, {780.0f, 70.0f}, {0.0f, 150.0f});
    // Passes false because these rewards do not come from the level's reward container.
    RewardsDisplayCtrl* rewards = AddRewards(*frame, 10.0f, false);
    // Scaling enlarges the views along with the strip: its height of 110 becomes 154, so around y
    // 10 it spans -67 to 87. That still clears the subtitle, which ends at 115, and the button,
    // which starts at -165.
    rewards->sceneObject()->transform().localScale = {1.4f, 1.4f, 1.0f};
    panel->rewardsDisplay = rewards;
    panel->closeButton =
        Button(*frame, "RewardEarnedCollectButton", "Collect", {520.0f, 150.0f}, {0.0f, -240.0f}, "button_green");
}

// The unlit star is the same drawing as the lit one, tinted with this colour; the lit one is
// tinted white, which leaves the drawing's own colours.
constexpr engine::Color UnlitStarColor{0.32f, 0.34f, 0.46f, 1.0f};
// AddRateUsStar centres its row on star 3, the middle of five, so another count needs that number
// changed too.
constexpr int kRateUsStars = 5;

// A star of the rating: the dim star is the button, the gold one over it
// its lit look, which gives a little pulse when it lights.
RateUsStarButtonCtrl* AddRateUsStar(engine::SceneObject& row, int number) {
    const std::string name = "RateUsStar" + std::to_string(number);
    // Stars stand 145 apart around the third: star 1 at -290, star 3 at 0, star 5 at 290. Being
    // 130 wide they leave gaps of 15, and the outer edges at 355 stay within the row's half width
    // of 380.
    engine::SceneObject* object =
        ui::Centered(name.c_str(), &row, {130.0f, 130.0f}, {(number - 3) * 145.0f, 0.0f});
    engine::Image* unlit = ui::AddImage(*object, UnlitStarColor, BoardArt::Get("star"));
    unlit->raycastTarget = true;  // the star takes the tap, lit or not
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = unlit;
    // A child of the button that fills it, so it covers the dim star exactly and can be switched
    // on and off without touching the part that takes the tap.
    engine::SceneObject* lit = ui::Fill("Lit", object);
    ui::AddImage(*lit, engine::Color::white(), BoardArt::Get("star"));

    auto pulse = std::make_shared<PulseScaleSequencerCommandSo>();
    pulse->duration = 0.08f;
    pulse->pulseCount = 1;
    pulse->scaleTo = 1.2f;
    auto step = std::make_shared<SequencerStepCtrl>();
    // Only the gold star is scaled; the dim one beneath, and with it the tap area, keeps its size.
    step->targetObject = lit;
    step->command = pulse;
    auto* animation = lit->AddComponent<SequencerCtrl>();
    animation->sequenceSteps.push_back(step);
    // Called once the step is in the list, so the sequence is complete when it is initialised.
    animation->Init();

    auto* star = object->AddComponent<RateUsStarButtonCtrl>();
    star->activeImage = lit;
    star->starButton = button;
    star->starAnimation = animation;
    return star;
}

void BuildRateUsPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<RateUsUIPanelCtrl>("RateUsPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 700.0f});
    Label(*frame, "Title", "Enjoying Lexiburst?", 72.0f, {780.0f, 110.0f}, {0.0f, 230.0f});
    Label(*frame, "Ask", "Tap a star to rate the game", 46.0f, {780.0f, 80.0f}, {0.0f, 130.0f});
    engine::SceneObject* row = ui::Centered("Stars", frame, {760.0f, 150.0f}, {0.0f, -10.0f});
    // Stars are added in rising order, so the entry at index i is star i + 1.
    for (int number = 1; number <= kRateUsStars; ++number) panel->starCtrls.emplace_back(AddRateUsStar(*row, number));
    panel->submit = Button(*frame, "RateUsSubmit", "Submit", {520.0f, 150.0f}, {0.0f, -220.0f}, "button_green");
}

// After the summary: the rewards popup, then the rating.
FlowCtrl* AddLevelCompleteFlow(LevelCompletedUIPanel& panel) {
    engine::SceneObject* object = engine::CreateUIObject("LevelCompleteFlow", panel.sceneObject());
    auto* rewards = object->AddComponent<RewardPopupFlowItemCtrl>();
    auto* rateUs = object->AddComponent<RateUsFlowItemCtrl>();
    auto* flow = object->AddComponent<FlowCtrl>();
    // The flow must not start with the scene; the caller gets the pointer and starts it when the
    // summary is done.
    flow->triggerOnStart = false;
    // The order of this list is the order of the popups. Both items live on the flow's own object,
    // under the panel.
    flow->flows = {engine::Ref<FlowItemCtrl>(rewards), engine::Ref<FlowItemCtrl>(rateUs)};
    panel.rewardPopupFlowItemCtrl = rewards;
    return flow;
}

// The star badge: the star drawing with the count the celebration's stars
// bring in on it; the star pulses as each lands.
LevelCompleteStarDisplayCtrl* AddStarDisplay(engine::SceneObject& frame, float y) {
    // The component sits on the frame while the badge is a child of it, so the pulse scales the
    // badge and leaves the rest of the frame alone.
    auto* stars = frame.AddComponent<LevelCompleteStarDisplayCtrl>();
    engine::SceneObject* badge = ui::Centered("StarBadge", &frame, {210.0f, 210.0f}, {0.0f, y});
    Picture(*badge, "Star", "star", {210.0f, 210.0f}, {0.0f, 0.0f});
    // Created after the picture, so the count is drawn over the star and not behind it.
    stars->starsEarnedText = Label(*badge, "Stars", "", 76.0f, {160.0f, 100.0f}, {0.0f, -8.0f}, OnFrameColor);
    // The badge is the parent of both drawing and count, so they grow together.
    stars->starLandedScaleRoot = badge;
    return stars;
}

// The words found, in columns of one left edge each, inside a view that
// clips them and scrolls when they run longer than it.
void AddWordsFound(LevelCompletedUIPanel& panel, engine::SceneObject& frame, float y, float height) {
    constexpr float kWidth = 740.0f;
    constexpr int kColumns = 2;
    engine::SceneObject* view = ui::Centered("WordsFound", &frame, {kWidth, height}, {0.0f, y});
    // A nearly clear backing that takes touches, so a drag that starts between words or below the
    // last one still moves the list.
    ui::AddImage(*view, engine::Color{0.2f, 0.22f, 0.36f, 0.08f})->raycastTarget = true;
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Clamped stops the list dead at its ends instead of letting it be pulled past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Anchored to the view's top edge at full width, and at first as tall as the view;
    // FitWordsFound sets the real height.
    engine::SceneObject* content =
        ui::Rect("Content", view, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -height}, {0.0f, 0.0f});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, a change of height moves the bottom edge and the first words
    // stay in place.
    contentRect->SetPivot({0.5f, 1.0f});
    scroll->content = contentRect;
    panel.wordsFoundScrollView = scroll;
    for (int column = 0; column < kColumns; ++column) {
        // Each column takes half of the content: 0 to 0.5, then 0.5 to 1. Of its 370 units the
        // insets take 60 at the left and 10 at the right, which leaves 300 for the words.
        const float left = static_cast<float>(column) / kColumns;
        engine::SceneObject* box = ui::Rect(column == 0 ? "Column1" : "Column2", content, {left, 0.0f},
                                            {left + 1.0f / kColumns, 1.0f}, {60.0f, 14.0f}, {-10.0f, -14.0f});
        engine::Text* text = ui::AddText(*box, "", 44.0f, engine::TextAnchor::UpperLeft);
        text->color = OnFrameColor;
        panel.wordsFoundColumns.emplace_back(text);
    }
}

// The content grows to the longest column, so a long list scrolls instead of
// spilling out of the panel; the list starts at its top.
void FitWordsFound(LevelCompletedUIPanel& panel) {
    // Without a scroll view or its content there is nothing to size, and the panel opens as built.
    engine::ScrollRect* scroll = panel.wordsFoundScrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const float viewport = scroll->sceneObject()->GetComponent<engine::RectTransform>()->size().y;
    float tallest = 0.0f;
    for (const auto& column : panel.wordsFoundColumns)
        if (engine::Text* text = column.Get()) tallest = std::max(tallest, text->preferredHeight() + 28.0f);
    // Never shorter than the view. Text 400 tall gives a content of 428 in a view of 280, so 148
    // can be scrolled; text 200 tall gives 228, and the content stays at 280 with nothing to
    // scroll.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(viewport, tallest));
    // 1 is the top. Set after the resize, because the position is a share of the scrollable
    // height, which the resize changes.
    scroll->SetVerticalNormalizedPosition(1.0f);
}

LevelEndPanels BuildLevelCompletedPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<LevelCompletedUIPanel>("LevelCompletedPanel", canvas);
    engine::SceneObject* frame = Frame(*panel->sceneObject(), {860.0f, 1300.0f});
    panel->levelNumberText = Label(*frame, "Level", "", 88.0f, {780.0f, 120.0f}, {0.0f, 535.0f});
    LevelCompleteStarDisplayCtrl* stars = AddStarDisplay(*frame, 375.0f);
    panel->starDisplay = stars;
    Label(*frame, "BestWordLabel", "Best word today", 40.0f, {780.0f, 60.0f}, {0.0f, 235.0f});
    panel->bestWordTodayText = Label(*frame, "BestWord", "", 60.0f, {780.0f, 80.0f}, {0.0f, 180.0f}, GoldColor);
    Label(*frame, "WordsFoundLabel", "Words found", 40.0f, {780.0f, 60.0f}, {0.0f, 110.0f});
    // From here down the rows just clear each other: words 80 to -200, moves -215 to -285, rewards
    // -295 to -405, button -425 to -585, with the frame's edge at -650. A taller word view needs
    // the rows under it moved.
    AddWordsFound(*panel, *frame, -60.0f, 280.0f);
    panel->txtMovesRemaining = Label(*frame, "MovesLeft", "", 52.0f, {780.0f, 70.0f}, {0.0f, -250.0f});
    panel->rewardsDisplay = AddRewards(*frame, -350.0f);
    // The words laid out, and the coins won flying from the reward into the
    // HUD's tally as it opens.
    panel->onShow.Add([target = engine::Ref<LevelCompletedUIPanel>(panel)] {
        if (LevelCompletedUIPanel* live = target.Get()) {
            // Measured at showing time because the columns are built empty and have no words to
            // measure before.
            FitWordsFound(*live);
            live->PlayCoinStorm();
        }
    });
    panel->continueButton = Button(*frame, "ContinueButton", "Continue", {600.0f, 160.0f}, {0.0f, -505.0f},
                                   "button_green");
    // The celebration's stars find the badge through the HUD registry, and
    // circle the count they land in.
    auto* registration = frame->AddComponent<HudElementRegistrationCtrl>();
    registration->id = std::string(kLevelCompleteStarBadgeId);
    // Registers the count's object and not the badge, so the target lies 8 units below the badge's
    // centre, where the number stands.
    registration->hudTransform = stars->starsEarnedText->sceneObject();
    BuildGameRoadmapBar(*panel);
    return LevelEndPanels{stars, AddLevelCompleteFlow(*panel)};
}

}  // namespace

// Panels are added to the canvas in this order, and later ones lie over earlier ones. The summary
// must therefore come before the popups of its flow; only its pointers are returned.
LevelEndPanels BuildLevelEndPanels(engine::SceneObject& canvas) {
    BuildNoMovesLeftPanel(canvas);
    BuildLevelFailedPanel(canvas);
    BuildLevelEndPopupCompletedPanel(canvas);
    const LevelEndPanels panels = BuildLevelCompletedPanel(canvas);
    // Over the summary, which stays beneath them.
    BuildRewardEarnedPanel(canvas);
    // Last, so the rating lies on top of the other panels made here.
    BuildRateUsPanel(canvas);
    return panels;
}

}  // namespace lexiburst::app
