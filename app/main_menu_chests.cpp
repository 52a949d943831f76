/*
 * Builds two parts of the main menu out of scene objects: a chest widget at either side of the
 * screen and a reward panel that starts hidden. The builders create the objects and hand
 * references to controller components, which are left to supply the progress and reward contents,
 * since the texts start empty. A chest is switched off while it is wired and on again at the end.
 * Reward lines are not created along with the panel; it gets a prefab whose builder function lays
 * out one line.
 */
#include "app/main_menu_chests.h"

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
#include "meta/economy/chest_ctrl.h"
#include "meta/economy/chest_reveal_ui_panel_ctrl.h"
#include "meta/economy/chest_reward_item_ctrl.h"
#include "meta/economy/level_chest_ctrl.h"
#include "meta/economy/star_chest_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color kInk{0.17f, 0.19f, 0.3f, 1.0f};
constexpr engine::Color kBarBack{0.06f, 0.07f, 0.14f, 0.8f};
constexpr float kChestWidth = 220.0f;
constexpr float kChestHeight = 320.0f;
constexpr float kChestTop = 440.0f;  // below the top bar and the avatar
constexpr float kSideMargin = 30.0f;
constexpr float kLineHeight = 110.0f;

// One chest widget, by the canvas's left or right edge: the chest over a bar that fills towards its goal and, under
// it, the progress text.
template <typename Chest>
void BuildChest(engine::SceneObject& canvas, const std::string& name, const char* art, bool onRight,
                engine::Color fillColor) {
    // Offsets count from the top corner chosen here, so the right-hand chest needs a negative left
    // edge: -30 - 220 = -250, running to -30, where the left one runs from 30 to 250.
    const float anchorX = onRight ? 1.0f : 0.0f;
    const float left = onRight ? -kSideMargin - kChestWidth : kSideMargin;
    engine::SceneObject* object = ui::Rect(name, &canvas, {anchorX, 1.0f}, {anchorX, 1.0f},
                                           {left, -kChestTop - kChestHeight}, {left + kChestWidth, -kChestTop});
    // Inactive until the references below are filled in, so that neither ChestCtrl nor the Chest
    // component is live while half wired.
    object->SetActive(false);
    auto* widget = object->AddComponent<ChestCtrl>();
    // The visible parts hang from this child and not from the widget's own object, so they can be
    // hidden while the controllers' object stays active.
    engine::SceneObject* visuals = ui::Fill(name + "Visuals", object);
    widget->visuals = visuals;

    // Takes the top 220 * 5 / 6 = 183.3 units of the 320, leaving about 136.7 below. The bar
    // reaches up to 110 + 36 = 146, so it lies slightly over the picture's lower edge.
    engine::SceneObject* picture =
        ui::Rect(name + "Picture", visuals, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -kChestWidth * 5.0f / 6.0f}, {});
    engine::Image* image = ui::AddImage(*picture, engine::Color::white(), UiArt::Get(art));
    image->preserveAspect = true;
    image->raycastTarget = true;
    auto* button = picture->AddComponent<engine::Button>();
    button->targetGraphic = image;
    widget->btn = button;

    engine::SceneObject* bar =
        ui::Rect(name + "Bar", visuals, {0.0f, 0.0f}, {1.0f, 0.0f}, {10.0f, kLineHeight + 6.0f}, {-10.0f, kLineHeight + 36.0f});
    ui::AddImage(*bar, kBarBack);
    engine::SceneObject* fillObject = ui::Fill(name + "Fill", bar, 4.0f);
    engine::Image* fill = ui::AddImage(*fillObject, fillColor);
    // A filled image shows progress through its fill amount, so the bar's rectangle never has to
    // be resized.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    widget->imgProgress = fill;

    engine::SceneObject* text = ui::Rect(name + "Progress", visuals, {0.0f, 0.0f}, {1.0f, 0.0f}, {}, {0.0f, kLineHeight});
    widget->txtProgress = ui::AddText(*text, "", 38.0f);
    LogShownText(*text, "[MainMenu]", name, widget->txtProgress.Get());

    // Comes last, once the widget it drives is complete. This component type is what makes the two
    // chests behave differently; the other arguments change just name, art, side and colour.
    object->AddComponent<Chest>()->chestCtrl = widget;
    object->SetActive(true);
}

// One reward line: the coin and the amount beside it.
void BuildRewardLine(engine::SceneObject& line) {
    // The line brings its own RectTransform and fixed size, because the reveal panel's layout
    // group is told not to size its children.
    auto* rect = line.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({420.0f, 130.0f});
    auto* item = line.AddComponent<ChestRewardItemCtrl>();
    engine::SceneObject* icon = ui::Rect("RewardIcon", &line, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, -55.0f}, {130.0f, 55.0f});
    engine::Image* image = ui::AddImage(*icon, engine::Color::white(), BoardArt::Get("coin"));
    image->preserveAspect = true;
    item->imgIcon = image;
    engine::SceneObject* amount = ui::Rect("RewardAmount", &line, {0.0f, 0.0f}, {1.0f, 1.0f}, {160.0f, 0.0f}, {});
    engine::Text* text = ui::AddText(*amount, "", 64.0f, engine::TextAnchor::MiddleLeft);
    text->color = kInk;
    item->txtAmount = text;
    LogShownText(*amount, "[MainMenu]", "ChestReward", text);
}

}  // namespace

void BuildChests(engine::SceneObject& canvas) {
    BuildChest<LevelChestCtrl>(canvas, "LevelChest", "level_chest", false, engine::Color{0.24f, 0.75f, 0.38f, 1.0f});
    BuildChest<StarChestCtrl>(canvas, "StarChest", "star_chest", true, engine::Color{0.97f, 0.78f, 0.26f, 1.0f});
}

void BuildChestRevealPanel(engine::SceneObject& panels) {
    engine::SceneObject* object = ui::Fill("ChestRevealPanel", &panels);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // The menu under the panel stays visible but out of reach.
    ui::AddImage(*object, engine::Color{0.02f, 0.03f, 0.08f, 0.55f})->raycastTarget = true;
    auto* panel = object->AddComponent<ChestRevealUiPanelCtrl>();
    engine::SceneObject* frame = ui::Centered("ChestRevealFrame", object, {760.0f, 900.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::SceneObject* title =
        ui::Rect("ChestRevealTitle", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -150.0f}, {-40.0f, -50.0f});
    ui::AddText(*title, "Chest Rewards", 60.0f)->color = kInk;

    engine::SceneObject* rewards =
        ui::Rect("ChestRewards", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 230.0f}, {-60.0f, -180.0f});
    // The group places the lines but leaves their size alone. The area is 900 - 230 - 180 = 490
    // high: three lines need 3 * 130 + 2 * 20 = 430, a fourth would make it 580.
    auto* layout = rewards->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    panel->rewardsContainer = rewards->GetComponent<engine::RectTransform>();
    // Handed over as a function: BuildRewardLine runs when a line is instantiated, not while the
    // panel is built.
    panel->rewardItemPrefab = engine::Prefab{"ChestRewardLine", BuildRewardLine};

    engine::SceneObject* claim = ui::Rect("ChestClaimButton", frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-190.0f, 70.0f},
                                          {190.0f, 200.0f});
    panel->btnClaim = ui::AddButton(*claim, "Claim", 56.0f, UiArt::Get("button_green"));
    // Ends inactive, unlike the chests, so the menu starts without the panel.
    object->SetActive(false);
}

}  // namespace lexiburst::app
