/*
 * Builds what the player sees of the powerups and the objects that carry them out. One canvas
 * holds the button row, the found-word banner and the description strip; a second, drawn higher,
 * holds the confirmation and purchase popups; a plain scene object holds the runner with one child
 * per powerup kind. The parts are tied together by pointers passed along during the build: the
 * row's container goes to the strip's controller, and the banner goes to the find-the-word
 * visuals, so both must exist before their users. At run time the board log and the blast's camera
 * shake work through static events instead.
 */
#include "app/gameplay_powerups.h"

#include <memory>
#include <string>

#include "app/fit_to_safe_area_ctrl.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "app/screen_shape.h"
#include "app/screen_shape_layout_ctrl.h"
#include "app/scene_object_builder.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/powerups/board_blast_powerup.h"
#include "mechanics/powerups/cross_clear_powerup.h"
#include "mechanics/powerups/find_the_word_powerup.h"
#include "mechanics/powerups/gameplay_powerups_ctrl.h"
#include "mechanics/powerups/powerup_confirmation_ui_panel.h"
#include "mechanics/powerups/powerup_purchase_ui_panel.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "presentation/powerups/powerup_description_board_highlight_visuals_ctrl.h"
#include "presentation/powerups/powerups_button_ctrl.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst::app {

namespace {

// This side also sets the row's height, the cancel buttons' size and the height at which the
// found-word banner starts, so changing it moves all of these.
constexpr float kButtonSide = 180.0f;
// The row spans 190 to 370 units above the bottom edge, that is kRowBottom to kRowBottom plus
// kButtonSide.
constexpr float kRowBottom = 190.0f;
constexpr float kBadgeSide = 72.0f;
constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color LockedColor{0.05f, 0.06f, 0.1f, 0.7f};
constexpr engine::Color BadgeColor{0.9f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color AdColor{0.95f, 0.7f, 0.15f, 1.0f};
constexpr engine::Color BannedColor{0.85f, 0.15f, 0.2f, 0.85f};
constexpr engine::Color TitleOnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color StripColor{0.08f, 0.1f, 0.2f, 0.88f};

// The atlas is made on the first call and kept until the program ends, so the buttons share one
// instance instead of each opening its own.
engine::LazySpriteAtlas& BoardAtlas() {
    static engine::LazySpriteAtlas atlas{PowerupVisualData::IconAtlas};
    return atlas;
}

// `text` is an optional way out for the label: a caller whose text changes later passes a pointer,
// while one with a fixed label, such as the ad badge, leaves it null.
engine::SceneObject* Badge(engine::SceneObject& parent, const char* name, engine::Vector2 offset, engine::Color color,
                           const std::string& label, engine::Text** text = nullptr) {
    engine::SceneObject* badge = ui::Centered(name, &parent, {kBadgeSide, kBadgeSide}, offset);
    ui::AddImage(*badge, color);
    engine::Text* shown = ui::AddText(*ui::Fill("Label", badge), label, 40.0f);
    if (text) *text = shown;
    return badge;
}

// One button: the icon on a button face, the owned amount at its top right,
// the ad offer when none is owned, the lock with its level, the ban mark.
void BuildButton(engine::SceneObject& object) {
    // This object comes from the prefab and not from a ui helper, so its rectangle is added and
    // sized by hand.
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({kButtonSide, kButtonSide});
    auto* ctrl = object.AddComponent<PowerupsButtonCtrl>();
    ctrl->button = ui::AddButton(object, "", 10.0f, UiArt::Get("button_green"));
    engine::SceneObject* icon = ui::Centered("Icon", &object, {140.0f, 140.0f});
    ctrl->iconImage = ui::AddImage(*icon, engine::Color::white());
    // The icon ignores touches, so they land on the button's own face beneath it.
    icon->GetComponent<engine::Image>()->raycastTarget = false;

    auto* progression = object.AddComponent<PowerupsVisualProgressionCtrl>();
    // With a side of 180 this is (78, 78). A 72 unit badge centred there spans 42 to 114 on both
    // axes and so hangs 24 units over the button's edge, which lies at 90.
    const engine::Vector2 corner{kButtonSide / 2.0f - 12.0f, kButtonSide / 2.0f - 12.0f};
    engine::Text* owned = nullptr;
    progression->ownedAmountParent = Badge(object, "Owned", corner, BadgeColor, "0", &owned);
    progression->ownedAmountText = owned;
    // The ad badge takes the same corner as the owned amount. The two are alternatives, and
    // showing both at once would stack them.
    progression->adsParent = Badge(object, "Ad", corner, AdColor, "AD");

    engine::SceneObject* locked = ui::Fill("Locked", &object);
    // The veil lets touches through, so it does not block a press on a locked button by itself;
    // the response is left to the button's controller.
    ui::AddImage(*locked, LockedColor)->raycastTarget = false;
    engine::SceneObject* lock = ui::Centered("Lock", locked, {96.0f, 96.0f}, {0.0f, 16.0f});
    ui::AddImage(*lock, engine::Color::white(), BoardAtlas().Get("lock"))->raycastTarget = false;
    progression->unlockLevelText = ui::AddText(*ui::Centered("UnlockLevel", locked, {kButtonSide, 56.0f}, {0.0f, -58.0f}), "", 40.0f);
    progression->lockedParent = locked;
    ctrl->visualProgressionCtrl = progression;

    // A thin bar turned by 45 degrees makes the ban stroke. At 180 units long it reaches about 64
    // units from the centre along each axis, so it stays inside the button's half side of 90.
    engine::SceneObject* banned = ui::Centered("Banned", &object, {kButtonSide, 24.0f});
    ui::AddImage(*banned, BannedColor)->raycastTarget = false;
    banned->transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, 45.0f}));
    banned->SetActive(false);
    ctrl->levelConstraintParents.push_back(banned);
}

// The template carries BuildButton rather than a finished object, so a change to a button's look
// or wiring belongs in that function.
engine::Prefab ButtonTemplate() { return engine::Prefab{"PowerupButton", BuildButton}; }

// The row along the bottom, above the score.
PowerupsButtonContainerCtrl* BuildButtonRow(engine::SceneObject& canvas) {
    engine::SceneObject* row = ui::Rect("PowerupButtons", &canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kRowBottom},
                                        {0.0f, kRowBottom + kButtonSide});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 60.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The row starts hidden, which is why its container controller sits on the canvas: on the row
    // itself it would be inactive too and could not bring the row up.
    row->SetActive(false);
    auto* container = canvas.AddComponent<PowerupsButtonContainerCtrl>();
    container->buttonContainerParent = row;
    container->powerupsButtonParent = row;
    container->buttonTemplate = ButtonTemplate();
    // Landscape: at the bottom of the column right of the board, the three
    // buttons shrunk to its width.
    constexpr float kMargin = 56.0f;
    constexpr float kColumnWidth = ScreenShapeReserves::LandscapeColumn - kMargin - ScreenShapeReserves::ColumnGap;
    constexpr float kLandscapeScale = 0.7f;
    // Wide enough for the row at full size, which the scale brings down to
    // the column's width (a row wider than its rectangle runs off one side).
    constexpr float kHalfWidth = kColumnWidth / 2.0f / kLandscapeScale;
    // Offsets are measured from the right edge, hence the minus signs. As an example, a column 350
    // wide gives a centre of -231 and a half width of 250, so the rectangle runs from -481 to 19.
    // Scaled by 0.7 about its centre it covers -406 to -56, which is the column with its 56 unit
    // margin.
    constexpr float kCentre = -kMargin - kColumnWidth / 2.0f;
    canvas.AddComponent<ScreenShapeLayoutCtrl>()->Add(
        *row->GetComponent<engine::RectTransform>(),
        {{1.0f, 0.0f}, {1.0f, 0.0f}, {kCentre - kHalfWidth, kMargin}, {kCentre + kHalfWidth, kMargin + kButtonSide}},
        kLandscapeScale);
    return container;
}

// A cancel button shares the powerup buttons' controller but fills in just `button`. It has no
// icon and no progression, which any change to that controller has to allow for. It starts hidden.
PowerupsButtonCtrl* BuildCancelButton(engine::SceneObject& parent, const char* name) {
    engine::SceneObject* object = ui::Centered(name, &parent, {kButtonSide, kButtonSide});
    auto* ctrl = object->AddComponent<PowerupsButtonCtrl>();
    ctrl->button = ui::AddButton(*object, "X", 96.0f, UiArt::Get("button_blue"));
    object->SetActive(false);
    return ctrl;
}

// The strip over the top of the screen naming the powerup that waits for a
// touch; it never takes touches, so the board stays reachable.
void BuildOverlay(engine::SceneObject& canvas, PowerupsButtonContainerCtrl* container) {
    engine::SceneObject* holder = ui::Fill("PowerupOverlay", &canvas);
    auto* overlay = holder->AddComponent<PowerupDescriptionBoardHighlightVisualsCtrl>();
    // Anchored to the top edge: the strip begins 60 units below it, is 360 high and keeps 40 units
    // free at each side.
    engine::SceneObject* strip = ui::Rect("Description", holder, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -420.0f},
                                          {-40.0f, -60.0f});
    // The group's settings cover the strip and everything under it, so the texts need no raycast
    // flags of their own.
    auto* group = strip->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    ui::AddImage(*strip, StripColor)->raycastTarget = false;
    engine::SceneObject* image = ui::Centered("Image", strip, {150.0f, 150.0f}, {-380.0f, 40.0f});
    overlay->powerupImage = ui::AddImage(*image, engine::Color::white());
    image->GetComponent<engine::Image>()->raycastTarget = false;
    overlay->powerupNames.push_back(ui::AddText(*ui::Centered("Name", strip, {640.0f, 110.0f}, {80.0f, 80.0f}), "", 72.0f));
    overlay->powerupDescription = ui::AddText(*ui::Centered("Description", strip, {940.0f, 90.0f}, {0.0f, -90.0f}), "", 44.0f);
    overlay->showSequence = SequenceResourceLoader::Attach(*strip, AuthoredSequences::ConstraintsPopupShow);
    overlay->hideSequence = SequenceResourceLoader::Attach(*strip, AuthoredSequences::ConstraintsPopupHide);
    overlay->powerupButtonsContainer = container;
    // The button hangs on the holder beside the strip, not inside it. Under the strip's canvas
    // group it could not be pressed.
    overlay->cancelButton = BuildCancelButton(*holder, "PowerupCancelButton");
}

// The dim fills the panel, takes touches and is added before the frame so that the frame is drawn
// over it. The frame sits 80 units above the centre.
engine::SceneObject* AddPanelFrame(engine::SceneObject& panel, float height) {
    ui::AddImage(*ui::Fill("Dim", &panel), DimColor)->raycastTarget = true;
    engine::SceneObject* frame = ui::Centered("Frame", &panel, {820.0f, height}, {0.0f, 80.0f});
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    return frame;
}

// Makes the panel's object without a dim; callers follow up with AddPanelFrame, which adds the dim
// and the frame.
template <typename Panel>
Panel* AddPanel(const char* name, engine::SceneObject& canvas) {
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    return object->AddComponent<Panel>();
}

// The box is 1.6 times the font size high, for instance 64 units for size 40, which is room for
// about one line. The text starts empty and is returned so the caller can give it to its panel.
engine::Text* FrameText(engine::SceneObject& frame, const char* name, float y, float size) {
    engine::Text* text = ui::AddText(*ui::Centered(name, &frame, {740.0f, size * 1.6f}, {0.0f, y}), "", size);
    text->color = TitleOnFrameColor;
    return text;
}

void BuildConfirmationPanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<PowerupConfirmationUIPanel>("PowerupConfirmationPanel", canvas);
    engine::SceneObject* frame = AddPanelFrame(*panel->sceneObject(), 760.0f);
    panel->powerupNames.push_back(FrameText(*frame, "Name", 270.0f, 76.0f));
    engine::SceneObject* image = ui::Centered("Image", frame, {200.0f, 200.0f}, {0.0f, 90.0f});
    panel->powerupImage = ui::AddImage(*image, engine::Color::white());
    panel->powerupDescription = FrameText(*frame, "Description", -60.0f, 40.0f);
    engine::SceneObject* confirm = ui::Centered("PowerupConfirmButton", frame, {480.0f, 140.0f}, {0.0f, -230.0f});
    panel->powerupConfirmationButton = ui::AddButton(*confirm, "", 60.0f, UiArt::Get("button_green"));
    // AddButton returns the button and not its label, so the label is searched for. Passing true
    // includes inactive objects, which matters because the canvas is still switched off here.
    // Calling front() relies on AddButton making a label even for an empty string.
    panel->powerupConfirmationButtonText = confirm->GetComponentsInChildren<engine::Text>(true).front();
    auto* progression = panel->sceneObject()->AddComponent<PowerupsVisualProgressionCtrl>();
    engine::Text* owned = nullptr;
    // Placed beside the icon: the badge's left edge is at 114, while the 200 unit wide icon ends
    // at 100.
    progression->ownedAmountParent = Badge(*frame, "Owned", {150.0f, 170.0f}, BadgeColor, "0", &owned);
    progression->ownedAmountText = owned;
    panel->powerupVisualProgressionCtrl = progression;
    panel->cancelButton = BuildCancelButton(*panel->sceneObject(), "PowerupConfirmCancelButton");
}

void BuildPurchasePanel(engine::SceneObject& canvas) {
    auto* panel = AddPanel<PowerupPurchaseUIPanel>("PowerupPurchasePanel", canvas);
    engine::SceneObject* frame = AddPanelFrame(*panel->sceneObject(), 900.0f);
    panel->powerupNames.push_back(FrameText(*frame, "Name", 340.0f, 76.0f));
    engine::SceneObject* image = ui::Centered("Image", frame, {200.0f, 200.0f}, {0.0f, 160.0f});
    panel->powerupImage = ui::AddImage(*image, engine::Color::white());
    panel->powerupDescription = FrameText(*frame, "Description", 10.0f, 40.0f);
    panel->rewardAmount = FrameText(*frame, "Amount", -70.0f, 56.0f);
    // The two ways to pay stand side by side. Centred at -180 and 180 and 330 wide, they leave 30
    // units between them and end 65 units inside the frame's edge at 410.
    engine::SceneObject* coins = ui::Centered("PowerupBuyCoinsButton", frame, {330.0f, 140.0f}, {-180.0f, -250.0f});
    panel->currencyButton = ui::AddButton(*coins, "", 52.0f, UiArt::Get("button_green"));
    panel->currencyCostText = coins->GetComponentsInChildren<engine::Text>(true).front();
    // The entry is the button's whole object, so hiding it takes the button and its price away
    // together.
    panel->currencyParents.push_back(coins);
    engine::SceneObject* ad = ui::Centered("PowerupBuyAdButton", frame, {330.0f, 140.0f}, {180.0f, -250.0f});
    panel->rewardedVideoButton = ui::AddButton(*ad, "", 52.0f, UiArt::Get("button_blue"));
    panel->rewardedVideoLeftText = ad->GetComponentsInChildren<engine::Text>(true).front();
    panel->rewardedVideoParents.push_back(ad);
    // At (350, 390) and 110 wide, the button fits into the frame's top right corner with 5 units
    // to spare on both sides.
    engine::SceneObject* close = ui::Centered("PowerupPurchaseCloseButton", frame, {110.0f, 110.0f}, {350.0f, 390.0f});
    panel->closeButton = ui::AddButton(*close, "X", 60.0f, UiArt::Get("button_blue"));
}

// Puts a powerup's logic and its visuals on one child object and links them. The id ties the child
// to a powerup, so it has to be unique among the kinds.
template <typename Functionality, typename Visuals>
Functionality* AddKind(engine::SceneObject& parent, const char* name, const char* id) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* functionality = object->AddComponent<Functionality>();
    functionality->powerupID = id;
    Visuals* visuals = object->AddComponent<Visuals>();
    functionality->powerupVisualsCtrl = visuals;
    return functionality;
}

// Writes the board before each powerup and as the powerup leaves it, so a
// scripted run can tell what the powerup did; cells it emptied show "."
// until the refill's letters land.
class PowerupBoardLogCtrl : public engine::Behaviour {
protected:
    void OnEnable() override {
        // The handlers capture nothing and read the board when the event is raised, so each line
        // shows the letters as they stand at that moment.
        subscriptions() += PowerupsEvents::TriggerPowerup.Add(
            [](const std::string& id) { engine::Log::Info("[Powerups] Board before " + id + ": " + Letters()); });
        subscriptions() += PowerupsEvents::PowerupCompleted.Add(
            [](const std::string& id) { engine::Log::Info("[Powerups] Board after " + id + ": " + Letters()); });
    }

private:
    // Rows from the top; "." for a cell without a letter.
    static std::string Letters() {
        const BoardManager* board = BoardManager::Instance();
        std::string rows;
        // Without a board the loop never starts and the text is empty. Rows are parted by one
        // space, so a board of two rows and three columns could read "CAT .OG".
        for (int row = 0; board && row < board->Rows(); ++row) {
            if (row) rows += " ";
            for (int column = 0; column < board->Columns(); ++column) {
                const TileCell* cell = board->GetCell(row, column);
                // HasLetterData is asked before the chain of pointers is followed, since an
                // emptied cell has no letter to reach.
                rows += cell && cell->HasLetterData() ? cell->Data()->tileData->letterData->letter : std::string(".");
            }
        }
        return rows;
    }
};

// The banner that flashes while the found word is shown.
engine::SceneObject* BuildWordFlash(engine::SceneObject& canvas) {
    // The banner spans 380 to 460 units above the bottom edge, which puts it 10 units over the
    // button row.
    engine::SceneObject* flash = ui::Rect("FoundWordFlash", &canvas, {0.0f, 0.0f}, {1.0f, 0.0f},
                                          {0.0f, kRowBottom + kButtonSide + 10.0f}, {0.0f, kRowBottom + kButtonSide + 90.0f});
    // BuildFunctionality fetches this group from the banner for the find-the-word visuals, so it
    // has to be added here. With raycasts off, the banner takes no touches.
    auto* group = flash->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    ui::AddText(*flash, "Here is a word!", 56.0f);
    return flash;
}

void BuildFunctionality(engine::SceneObject& wordFlash) {
    CreateObject("Powerups", [&wordFlash](engine::SceneObject& o) {
        auto* runner = o.AddComponent<GameplayPowerupsCtrl>();
        o.AddComponent<PowerupBoardLogCtrl>();
        auto* find = AddKind<FindTheWordPowerupFunctionalityCtrl, FindTheWordPowerupVisualsCtrl>(
            o, "FindTheWord", PowerupsConstants::PowerupFindTheWord);
        // The field holds the visuals by their base type. The cast back is valid because AddKind
        // has just created exactly this type; if the template argument changes, the cast must
        // change with it.
        auto* findVisuals = static_cast<FindTheWordPowerupVisualsCtrl*>(find->powerupVisualsCtrl.Get());
        findVisuals->targetWordCanvasGroup = wordFlash.GetComponent<engine::CanvasGroup>();
        findVisuals->targetWordSequencer = SequenceResourceLoader::Attach(wordFlash, AuthoredSequences::PowerupWordFlash);
        auto* cross = AddKind<CrossClearPowerupFunctionalityCtrl, CrossClearPowerupVisualsCtrl>(
            o, "CrossClear", PowerupsConstants::PowerupCrossClear);
        auto* blast = AddKind<BoardBlastPowerupFunctionalityCtrl, BoardBlastPowerupVisualsCtrl>(
            o, "BoardBlast", PowerupsConstants::PowerupBoardBlast);
        blast->delay = 0.2f;
        auto* blastVisuals = static_cast<BoardBlastPowerupVisualsCtrl*>(blast->powerupVisualsCtrl.Get());
        // The visuals raise a shared event instead of holding the camera, so this listener has
        // nothing to capture and nothing that could go stale.
        blastVisuals->onShakeTrigger.Add(
            [] { VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::High); });
        // The runner gets its powerups from this list. A new kind needs an entry here as well as
        // its AddKind call.
        runner->powerupFunctionalityCtrls = {find, cross, blast};
    });
}

}  // namespace

// The HUD canvas comes first because its container and banner are needed by later steps. Both
// canvases stay inactive until their contents are wired, so components do not wake with empty
// fields.
void BuildGameplayPowerups() {
    engine::SceneObject* canvas = engine::CreateUIObject("PowerupsHud");
    canvas->SetActive(false);
    // Below the gameplay panels' canvas at 20, so an open panel and its dim cover the powerup
    // buttons.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 12;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    PowerupsButtonContainerCtrl* container = BuildButtonRow(*canvas);
    engine::SceneObject* wordFlash = BuildWordFlash(*canvas);
    BuildOverlay(*canvas, container);
    canvas->SetActive(true);

    engine::SceneObject* panels = engine::CreateUIObject("PowerupPanels");
    panels->SetActive(false);
    // One above the gameplay panels' canvas at 20, so these popups are drawn over it.
    panels->AddComponent<engine::Canvas>()->sortingOrder = 21;
    engine::ReferenceResolution::Apply(*panels->AddComponent<engine::CanvasScaler>());
    BuildConfirmationPanel(*panels);
    BuildPurchasePanel(*panels);
    panels->SetActive(true);
    // The UI manager registered the panels that stood when it woke.
    if (UIManager* manager = UIManager::Instance()) manager->RegisterPanels();

    BuildFunctionality(*wordFlash);
}

}  // namespace lexiburst::app
