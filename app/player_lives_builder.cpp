/*
 * Builds the lives interface out of scene objects and hands its texts, images and buttons to the
 * controllers through their fields. The panel canvas gets two panels over a dim, one to gain lives
 * and one to confirm losing one, both inactive once built. The bar gets a single area that holds
 * the counter with the refill countdown below it and, over the same space, the infinite-lives
 * view. The controllers for the bar sit on that area, outside the objects that are switched on and
 * off. Texts that depend on the player's state are created empty.
 */
#include "app/player_lives_builder.h"

#include <string>

#include "app/board_art.h"
#include "app/shown_text_log.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/lives/player_infinite_lives_widgets.h"
#include "meta/lives/player_lives_panels.h"
#include "meta/lives/player_lives_widgets.h"

namespace lexiburst::app {

namespace {

// An alpha of 0.72 lets 28 percent of the scene beneath show through.
constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color OnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
// Side of a heart and height of the row that holds them, so the two change together.
constexpr float kHeart = 110.0f;

engine::Image* AddIcon(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                       engine::Vector2 offset) {
    engine::Image* image =
        ui::AddImage(*ui::Centered(name, &parent, size, offset), engine::Color::white(), BoardArt::Get(sprite));
    image->preserveAspect = true;
    // Icons lie on top of buttons here; as a raycast target an icon would take the tap meant for
    // the button under it.
    image->raycastTarget = false;
    return image;
}

// One heart of the row: the filled and the empty drawing on one spot.
void BuildHeart(engine::SceneObject& object) {
    // The transform is added first because the size is set on it. The row's layout does not size
    // its children, so this size is the one that counts.
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kHeart, kHeart});
    auto* heart = object.AddComponent<PlayerLivesHeartCtrl>();
    // Both drawings are handed over as scene objects, so either can be switched off whole.
    heart->heartFilled = AddIcon(object, "Filled", "heart", {kHeart, kHeart}, {})->sceneObject();
    heart->heartEmpty = AddIcon(object, "Empty", "heart_empty", {kHeart, kHeart}, {})->sceneObject();
}

// A panel over a dim, on a frame: returns the frame.
engine::SceneObject* BuildPanelFrame(engine::SceneObject& canvas, const char* name, engine::SceneObject*& root,
                                     float height) {
    // The root goes back through the reference and the frame as the result, since callers need
    // both: the controller and the final SetActive belong on the root, the contents on the frame.
    root = ui::Fill(name, &canvas);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasGroup>();
    // The dim covers the whole canvas and takes raycasts, so taps beside the frame do not reach
    // what lies beneath. It is added before the frame and so is drawn under it.
    ui::AddImage(*ui::Fill("Dim", root), DimColor)->raycastTarget = true;
    engine::SceneObject* frame = ui::Centered("Frame", root, {860.0f, height});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    return frame;
}

// Takes the base type, so both panels share it. The offset top is the heading's centre measured
// from the middle of the frame, and the description's centre lies 130 lower: 460 puts them at 460
// and 330.
void AddTexts(PlayerLiveBaseUIPanelCtrl& panel, engine::SceneObject& frame, float top) {
    engine::Text* heading = ui::AddText(*ui::Centered("Heading", &frame, {780.0f, 110.0f}, {0.0f, top}), "", 72.0f);
    heading->color = OnFrameColor;
    panel.txtHeading = heading;
    engine::Text* description =
        ui::AddText(*ui::Centered("Description", &frame, {720.0f, 160.0f}, {0.0f, top - 130.0f}), "", 42.0f);
    description->wordWrap = true;
    description->color = OnFrameColor;
    panel.txtDescription = description;
}

void BuildAddLivesPanel(engine::SceneObject& canvas) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* frame = BuildPanelFrame(canvas, "PlayerAddLives", root, 1180.0f);
    auto* panel = root->AddComponent<PlayerAddLiveUIPanelCtrl>();
    AddTexts(*panel, *frame, 460.0f);

    // Six hearts fill the row exactly: 6 * 110 plus 5 gaps of 20 make 760. A seventh would run
    // over its ends.
    engine::SceneObject* row = ui::Centered("Hearts", frame, {760.0f, kHeart}, {0.0f, 150.0f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // With control and expansion off, the layout only places the hearts. They keep their own size
    // and stay packed around the middle instead of spreading over the row's width.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* bar = row->AddComponent<PlayerLivesBarCtrl>();
    bar->Container = row;
    // No heart is built here; the bar gets the row as its container and BuildHeart as the recipe
    // for one.
    bar->ItemPrefab = engine::Prefab{"Heart", BuildHeart};

    // Coins: the coin and the price on the left, the lives it buys on the
    // right.
    engine::SceneObject* coins = ui::Centered("CoinButton", frame, {640.0f, 170.0f}, {0.0f, -60.0f});
    // The button's own label stays empty, since the icons and texts placed on it below do that
    // work. Their offsets count from the button's centre: the coin ends at -230 + 50 = -180, just
    // where the price box begins at -70 - 110.
    panel->btnAddMoreWithCoins = ui::AddButton(*coins, "", 10.0f, UiArt::Get("button_green"));
    // The panel keeps this image in a field, while the heart icon further down is plain decoration
    // and its pointer is dropped.
    panel->purchaseCurrencyImage = AddIcon(*coins, "CoinIcon", "coin", {100.0f, 100.0f}, {-230.0f, 0.0f});
    panel->btnAddMoreWithCoinsLabel =
        ui::AddText(*ui::Centered("Price", coins, {220.0f, 120.0f}, {-70.0f, 0.0f}), "", 60.0f);
    AddIcon(*coins, "HeartIcon", "heart", {90.0f, 90.0f}, {130.0f, 0.0f});
    panel->btnAddMoreWithCoinsHeartLabel =
        ui::AddText(*ui::Centered("Lives", coins, {140.0f, 120.0f}, {230.0f, 0.0f}), "", 56.0f);

    // A video: the videos left today, and the lives one gives.
    engine::SceneObject* video = ui::Centered("VideoButton", frame, {640.0f, 170.0f}, {0.0f, -260.0f});
    panel->btnAddMoreWithAd = ui::AddButton(*video, "", 10.0f, UiArt::Get("button_blue"));
    ui::AddText(*ui::Centered("Watch", video, {220.0f, 120.0f}, {-200.0f, 0.0f}), "Video", 48.0f);
    // The count and the amount are filled through the panel's fields; the "Video" beside them is
    // fixed text that no field refers to.
    panel->rewardedVideoLeftText =
        ui::AddText(*ui::Centered("Left", video, {180.0f, 120.0f}, {-10.0f, 0.0f}), "", 56.0f);
    AddIcon(*video, "HeartIcon", "heart", {90.0f, 90.0f}, {130.0f, 0.0f});
    panel->rewardedVideoRewardAmountText =
        ui::AddText(*ui::Centered("Lives", video, {140.0f, 120.0f}, {230.0f, 0.0f}), "", 56.0f);

    // Has to follow the assignments above, because the labels are read out of the panel's fields
    // here.
    LogShownText(*root, "[Lives]", "AddLivesPrice", panel->btnAddMoreWithCoinsLabel.Get(), true);
    LogShownText(*root, "[Lives]", "AddLivesCoinLives", panel->btnAddMoreWithCoinsHeartLabel.Get(), true);
    LogShownText(*root, "[Lives]", "AddLivesVideosLeft", panel->rewardedVideoLeftText.Get(), true);
    LogShownText(*root, "[Lives]", "AddLivesVideoLives", panel->rewardedVideoRewardAmountText.Get(), true);

    engine::SceneObject* close = ui::Centered("CloseButton", frame, {400.0f, 130.0f}, {0.0f, -450.0f});
    panel->closeButton = ui::AddButton(*close, "Close", 52.0f, UiArt::Get("button_blue"));
    // Switched off last, once the whole tree is built and wired.
    root->SetActive(false);
}

// The confirming button is the one labelled "Restart", and "Keep playing" is the panel's close
// button. Their centres are 160 apart and each is 150 high, which leaves a gap of 10.
void BuildLoseLifePanel(engine::SceneObject& canvas) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* frame = BuildPanelFrame(canvas, "PlayerLoseLives", root, 900.0f);
    auto* panel = root->AddComponent<PlayerLoseLiveUIPanelCtrl>();
    AddTexts(*panel, *frame, 320.0f);
    AddIcon(*frame, "Heart", "heart_empty", {150.0f, 150.0f}, {0.0f, 20.0f});
    engine::SceneObject* confirm = ui::Centered("LoseLifeButton", frame, {560.0f, 150.0f}, {0.0f, -170.0f});
    panel->btnLoseLive = ui::AddButton(*confirm, "Restart", 60.0f, UiArt::Get("button_green"));
    engine::SceneObject* close = ui::Centered("CloseButton", frame, {560.0f, 150.0f}, {0.0f, -330.0f});
    panel->closeButton = ui::AddButton(*close, "Keep playing", 52.0f, UiArt::Get("button_blue"));
    root->SetActive(false);
}

}  // namespace

void BuildPlayerLivesPanels(engine::SceneObject& canvas) {
    BuildAddLivesPanel(canvas);
    BuildLoseLifePanel(canvas);
}

// The area hangs from the bar's lower right corner, 370 wide (-400 to -30) and 116 high (-124 to
// -8). The counter takes the top 76 and the countdown the bottom 40, which fills it exactly, so a
// change to one height needs a change to the others.
void BuildPlayerLivesDisplay(engine::SceneObject& bar) {
    // Under the bar's right end, clear of the title and the settings.
    engine::SceneObject* area =
        ui::Rect("PlayerLives", &bar, {1.0f, 0.0f}, {1.0f, 0.0f}, {-400.0f, -124.0f}, {-30.0f, -8.0f});

    // The counter: a heart, "lives/max" and the "+" button.
    engine::SceneObject* counter = ui::Rect("LivesCounter", area, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -76.0f}, {0.0f, 0.0f});
    // On the area, which stays active, so the counter hears the end of a
    // grant that hid it.
    auto* lives = area->AddComponent<PlayerLivesCtrl>();
    // A layer of its own inside the counter: the lives controller holds this one and the switcher
    // holds the counter, so neither overwrites the active flag the other one sets.
    engine::SceneObject* visuals = ui::Fill("Visuals", counter);
    lives->visuals = visuals;
    AddIcon(*visuals, "Heart", "heart", {72.0f, 72.0f}, {-110.0f, 0.0f});
    lives->txtLivesRemaining =
        ui::AddText(*ui::Centered("LivesRemaining", visuals, {130.0f, 76.0f}, {0.0f, 0.0f}), "", 46.0f);
    engine::SceneObject* add = ui::Centered("AddLivesButton", visuals, {70.0f, 70.0f}, {110.0f, 0.0f});
    engine::Button* addButton = ui::AddButton(*add, "+", 48.0f, UiArt::Get("button_green"));
    lives->btnAddMoreLives = addButton;
    // The click handler keeps a Ref instead of the bare pointer and tests it at each click, so a
    // click after the controller is gone does nothing.
    engine::Ref<PlayerLivesCtrl> livesRef(lives);
    addButton->onClick.Add([livesRef] {
        if (PlayerLivesCtrl* ctrl = livesRef.Get()) ctrl->OnAddMoreClicked();
    });

    // The grant switches the holder; the countdown shows or hides the text
    // within it.
    engine::SceneObject* countdownObject =
        ui::Rect("LivesCountdownHolder", area, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 40.0f});
    // Sits on the area and not on the holder, so it stays active while the holder is switched off.
    auto* countdown = area->AddComponent<PlayerLivesCountdownCtrl>();
    countdown->txtCountdown = ui::AddText(*ui::Fill("LivesCountdown", countdownObject), "", 34.0f);
    LogShownText(*area, "[Lives]", "LivesCounter", lives->txtLivesRemaining.Get(), true);
    LogShownText(*area, "[Lives]", "LivesCountdown", countdown->txtCountdown.Get(), true);

    // While a grant runs: the infinite heart and its time left instead.
    engine::SceneObject* infinite = ui::Fill("InfiniteLives", area);
    // Raised by 20 so that the heart, 76 high, spans -18 to 58 from the middle, right above the 40
    // high strip that its time left takes at the bottom.
    AddIcon(*infinite, "InfiniteHeart", "infinite_heart", {76.0f, 76.0f}, {0.0f, 20.0f});
    engine::SceneObject* infiniteTime =
        ui::Rect("InfiniteCountdown", infinite, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 40.0f});
    auto* infiniteCountdown = area->AddComponent<PlayerInfiniteLivesCountdownCtrl>();
    infiniteCountdown->parent = infinite;
    infiniteCountdown->countdownText = ui::AddText(*infiniteTime, "", 34.0f);
    // The area that carries this component is in neither list, so the switcher cannot turn itself
    // off. The lists are filled last because they need all three objects.
    auto* switcher = area->AddComponent<PlayerInfiniteLivesVisualCtrl>();
    switcher->objectsToEnable = {infinite};
    switcher->objectsToDisable = {counter, countdownObject};
}

}  // namespace lexiburst::app
