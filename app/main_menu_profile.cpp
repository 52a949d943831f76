/*
 * Lays out the player's profile in the main menu and wires the controllers that run it: builders
 * make the objects, then store their texts, images and buttons in the controllers' fields. The
 * scene calls the entry points in order: the initialiser first, the avatar button with the top
 * bar, the panels on a canvas that is still inactive, and the introduction once the button exists.
 * From then on control passes through UIManager, which pushes panels by type: the avatar button
 * opens the profile panel, and that panel's Edit button opens the edit panel.
 */
#include "app/main_menu_profile.h"

#include <string>

#include "app/scene_object_builder.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/ui/generic_text_input_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/avatar_selection_button_ctrl.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"
#include "meta/progress/profile/initialise_player_profile_ctrl.h"
#include "meta/progress/profile/player_profile_picture_ctrl.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "meta/progress/profile/user_profile_surface_flow_item_ctrl.h"
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color kInk{0.17f, 0.19f, 0.3f, 1.0f};
constexpr engine::Color kSoftInk{0.38f, 0.41f, 0.55f, 1.0f};
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.98f, 1.0f};
constexpr engine::Color kMarkColor{1.0f, 0.83f, 0.3f, 1.0f};
// The pitch of the avatar grid, not the size of a button: each button is 20 smaller, which leaves
// the gap. Four columns take 680 of the 780 units the edit panel's grid area is wide.
constexpr float kAvatarCell = 170.0f;
constexpr int kAvatarColumns = 4;

engine::Text* AddInkText(engine::SceneObject& object, const std::string& value, float size,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                         engine::Color color = kInk) {
    engine::Text* text = ui::AddText(object, value, size, alignment);
    text->color = color;
    return text;
}

// A panel on the panel canvas, hidden until pushed, with its frame.
template <typename Panel>
Panel* AddPanel(engine::SceneObject& panels, const std::string& name, engine::Vector2 frameSize,
                engine::SceneObject*& frame) {
    // The panel is not hidden here. Each builder turns it off itself as its last step, once the
    // controller's fields are filled in.
    engine::SceneObject* object = ui::Fill(name, &panels);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // The menu under a popup stays visible but out of reach.
    ui::AddImage(*object, engine::Color{0.02f, 0.03f, 0.08f, 0.55f})->raycastTarget = true;
    auto* panel = object->AddComponent<Panel>();
    // Handed back through the reference so that the caller can place its own content on the frame;
    // the panel component sits on the full-screen object around it.
    frame = ui::Centered(name + "Frame", object, frameSize);
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    return panel;
}

engine::Button* AddFrameButton(engine::SceneObject& frame, const std::string& name, const std::string& label,
                               float centreX, float bottom, const char* art = "button_blue") {
    // Each button is 340 wide and 120 high. Two of them at centres -190 and 190 cover -360 to -20
    // and 20 to 360, so a pair leaves 40 between them.
    engine::SceneObject* object = ui::Rect(name, &frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {centreX - 170.0f, bottom},
                                           {centreX + 170.0f, bottom + 120.0f});
    return ui::AddButton(*object, label, 48.0f, UiArt::Get(art));
}

// A line of text across the frame, `top` below its top edge.
engine::Text* AddFrameLine(engine::SceneObject& frame, const std::string& name, float top, float height, float size,
                           engine::Color color = kInk) {
    // The offsets count down from the frame's top edge, hence the minus signs: top 60 and height
    // 100 give a line from -160 up to -60, inset 40 on either side.
    engine::SceneObject* object =
        ui::Rect(name, &frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -top - height}, {-40.0f, -top});
    return AddInkText(*object, "", size, engine::TextAnchor::MiddleCenter, color);
}

// One of the records: its label on the left, its value (and a second value)
// on the right.
engine::Text* AddRecordRow(engine::SceneObject& frame, const std::string& name, const std::string& label, float top,
                           engine::Text** second = nullptr) {
    engine::SceneObject* row = ui::Rect(name + "Row", &frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, -top - 76.0f},
                                        {-70.0f, -top});
    // The same red, green and blue as kInk at 6% opacity, written out, so a change to kInk does
    // not carry over to the row or to the badge below.
    ui::AddImage(*row, engine::Color{0.17f, 0.19f, 0.3f, 0.06f});
    engine::SceneObject* labelObject = ui::Rect(name + "Label", row, {0.0f, 0.0f}, {0.5f, 1.0f}, {24.0f, 0.0f}, {});
    AddInkText(*labelObject, label, 36.0f, engine::TextAnchor::MiddleLeft, kSoftInk);
    // With a badge the value has to end further left: the badge starts 130 from the row's right
    // edge, so ending at 150 keeps 20 between them. Without one the value goes to the plain margin
    // of 24.
    const float valueRight = second ? -150.0f : -24.0f;
    engine::SceneObject* valueObject =
        ui::Rect(name, row, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {valueRight, 0.0f});
    engine::Text* value = AddInkText(*valueObject, "", 40.0f, engine::TextAnchor::MiddleRight);
    // A null `second` means a row without a badge. Otherwise the caller's pointer receives the
    // badge's text, while the wide value is still the one returned.
    if (second) {
        engine::SceneObject* badge =
            ui::Rect(name + "Second", row, {1.0f, 0.5f}, {1.0f, 0.5f}, {-130.0f, -28.0f}, {-16.0f, 28.0f});
        ui::AddImage(*badge, engine::Color{0.17f, 0.19f, 0.3f, 0.14f});
        *second = AddInkText(*badge, "", 32.0f);
    }
    return value;
}

engine::Image* AddAvatar(engine::SceneObject& parent, const std::string& name, float size, float top) {
    // Anchored to the middle of the top edge, so `size` is both width and height: size 240 at top
    // 150 spans 150 to 390 below the edge, just above the profile's name line at 400.
    engine::SceneObject* object =
        ui::Rect(name, &parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {-size / 2.0f, -top - size}, {size / 2.0f, -top});
    engine::Image* image = ui::AddImage(*object, engine::Color::white());
    // Keeps a picture that is not square in proportion inside the square.
    image->preserveAspect = true;
    return image;
}

// The avatar buttons the edit panel makes go in rows under their parent,
// in the order they were made, each named after its picture so a script can
// pick one.
class AvatarGridCtrl : public engine::Behaviour {
protected:
    // Runs each frame rather than once, because the buttons are made later by the panel, not by
    // the builder; newly made ones find their place without anyone calling the grid.
    void LateUpdate() override {
        const auto& children = sceneObject()->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* rect = children[i]->GetComponent<engine::RectTransform>();
            // A child skipped here still uses up its index, so its cell stays empty and the later
            // buttons do not move up.
            if (!rect) continue;
            if (auto* avatar = children[i]->GetComponent<AvatarSelectionButtonCtrl>())
                if (const auto& sprite = avatar->AvatarSprite())
                    children[i]->SetName(ProfileVisualDataModel::PictureName(sprite.get()));
            const int column = static_cast<int>(i) % kAvatarColumns;
            const int row = static_cast<int>(i) / kAvatarColumns;
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetSizeDelta({kAvatarCell - 20.0f, kAvatarCell - 20.0f});
            // Centres the columns on the parent: (4 - 1) / 2.0f is 1.5, so columns 0 to 3 stand at
            // -255, -85, 85 and 255. The division must stay a float one, or the grid would shift
            // sideways. Child 5 is column 1 of row 1 and lands at -85, -255.
            rect->SetAnchoredPosition(
                {(column - (kAvatarColumns - 1) / 2.0f) * kAvatarCell, -(row + 0.5f) * kAvatarCell});
        }
    }
};

// One avatar button of the edit panel: the picture, and a ring behind it
// while it is the chosen one.
void BuildAvatarButton(engine::SceneObject& object) {
    object.AddComponent<engine::RectTransform>();
    // Made before the picture so that it lies behind it, and given a negative margin so that the
    // ring shows around the picture's edge.
    engine::SceneObject* mark = ui::Fill("Selected", &object, -12.0f);
    ui::AddImage(*mark, kMarkColor, UiArt::Get("level_node_ring"));
    mark->SetActive(false);
    engine::SceneObject* picture = ui::Fill("Picture", &object);
    engine::Image* image = ui::AddImage(*picture, engine::Color::white());
    image->preserveAspect = true;
    image->raycastTarget = true;
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* avatar = object.AddComponent<AvatarSelectionButtonCtrl>();
    // The button and the image must exist by now: the controller gets pointers to the parts made
    // above, and the ring as the object to show for the chosen avatar.
    avatar->selectionButton = button;
    avatar->avatarImage = image;
    avatar->selectedParent = {mark};
}

// A one-line entry on a light field, its text and its placeholder inside.
engine::InputField* AddInputField(engine::SceneObject& object, engine::Text** placeholderOut = nullptr) {
    engine::Image* background = ui::AddImage(object, kFieldColor, UiArt::Get("panel"));
    background->raycastTarget = true;
    auto* field = object.AddComponent<engine::InputField>();
    field->targetGraphic = background;
    // The child names come from the field's own name, which keeps the texts of the name prompt and
    // of the edit panel apart, as in "TextInputFieldText".
    engine::Text* shown = AddInkText(*ui::Fill(object.name() + "Text", &object, 24.0f), "", 48.0f,
                                     engine::TextAnchor::MiddleLeft);
    engine::Text* placeholder = AddInkText(*ui::Fill(object.name() + "Placeholder", &object, 24.0f), "", 48.0f,
                                           engine::TextAnchor::MiddleLeft, kSoftInk);
    field->textComponent = shown;
    field->placeholder = placeholder;
    // Only a caller that sets the placeholder's wording itself needs this; the edit panel leaves
    // it out.
    if (placeholderOut) *placeholderOut = placeholder;
    return field;
}

void BuildTextInputPopup(engine::SceneObject& panels) {
    engine::SceneObject* frame = nullptr;
    auto* popup = AddPanel<GenericTextInputPopupUIPanel>(panels, "TextInputPopup", {860.0f, 760.0f}, frame);
    // Header, body and placeholder start empty, as the popup is generic and its wording is not
    // fixed here; only the two button labels are.
    popup->headerText = AddFrameLine(*frame, "TextInputHeader", 60.0f, 100.0f, 60.0f);
    popup->bodyText = AddFrameLine(*frame, "TextInputBody", 180.0f, 70.0f, 40.0f, kSoftInk);
    engine::SceneObject* fieldObject =
        ui::Rect("TextInputField", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, -420.0f}, {-70.0f, -290.0f});
    engine::Text* placeholder = nullptr;
    popup->inputText = AddInputField(*fieldObject, &placeholder);
    popup->placeholderText = placeholder;
    popup->denyButton = AddFrameButton(*frame, "TextInputCancel", "Cancel", -190.0f, 70.0f);
    popup->confirmButton = AddFrameButton(*frame, "TextInputConfirm", "OK", 190.0f, 70.0f, "button_green");
    popup->sceneObject()->SetActive(false);
}

void BuildProfilePanel(engine::SceneObject& panels) {
    engine::SceneObject* frame = nullptr;
    auto* panel = AddPanel<UserProfileUIPanelCtrl>(panels, "UserProfilePanel", {900.0f, 1560.0f}, frame);
    AddFrameLine(*frame, "ProfileTitle", 70.0f, 80.0f, 56.0f)->text = "Profile";
    panel->profilePicture = AddAvatar(*frame, "ProfilePicture", 240.0f, 150.0f);
    panel->nameText = AddFrameLine(*frame, "ProfileName", 400.0f, 90.0f, 60.0f);
    float top = 510.0f;
    // Returns the current position and then moves it on by 92, which is a row of 76 and a gap of
    // 16. The order of the calls is therefore the order of the rows: 510, 602, 694 and so on, the
    // eighth ending at 1230, clear of the buttons that start at 1380.
    const auto next = [&top] {
        const float at = top;
        top += 92.0f;
        return at;
    };
    panel->installDateText = AddRecordRow(*frame, "ProfileInstallDate", "Playing since", next());
    panel->levelText = AddRecordRow(*frame, "ProfileLevel", "Level", next());
    engine::Text* letters = nullptr;
    // The badge's text comes back through `letters`, so the field for it can only be set after
    // this call.
    panel->longestWordText = AddRecordRow(*frame, "ProfileLongestWord", "Longest word", next(), &letters);
    panel->longestWordLettersText = letters;
    // The score's word in the wide column, the score in the badge.
    engine::Text* score = nullptr;
    panel->highestScoreWordText = AddRecordRow(*frame, "ProfileHighestScore", "Highest score", next(), &score);
    panel->highestScoreText = score;
    panel->totalStarsText = AddRecordRow(*frame, "ProfileTotalStars", "Total stars", next());
    panel->firstTryWinsText = AddRecordRow(*frame, "ProfileFirstTryWins", "First-try wins", next());
    panel->uniqueWordsText = AddRecordRow(*frame, "ProfileUniqueWords", "Unique words", next());
    panel->highestComboText = AddRecordRow(*frame, "ProfileHighestCombo", "Highest combo", next());

    engine::Button* edit = AddFrameButton(*frame, "ProfileEditButton", "Edit", -190.0f, 60.0f, "button_green");
    // The manager is looked up at the press, not captured, since it is added to the canvas only
    // after the panels are built. Without a manager the press does nothing.
    edit->onClick.Add([] {
        if (UIManager* manager = UIManager::Instance()) manager->PushPanel<EditProfileUIPanelCtrl>();
    });
    // Only the Edit button goes in this list; Close stays outside it.
    panel->playerOnlyObjects = {edit->sceneObject()};
    panel->closeButton = AddFrameButton(*frame, "ProfileCloseButton", "Close", 190.0f, 60.0f);
    panel->sceneObject()->SetActive(false);
}

void BuildEditPanel(engine::SceneObject& panels) {
    engine::SceneObject* frame = nullptr;
    auto* panel = AddPanel<EditProfileUIPanelCtrl>(panels, "EditProfilePanel", {900.0f, 1500.0f}, frame);
    AddFrameLine(*frame, "EditProfileTitle", 70.0f, 80.0f, 56.0f)->text = "Edit Profile";
    panel->profilePicture = AddAvatar(*frame, "EditProfilePicture", 200.0f, 150.0f);
    engine::SceneObject* nameRow =
        ui::Rect("EditProfileNameInputField", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, -510.0f}, {-260.0f, -390.0f});
    // Two fields for one row: `nameInputField` takes the row's object, while `nameText` takes the
    // input field component placed on that same object.
    panel->nameInputField = nameRow;
    panel->nameText = AddInputField(*nameRow);
    engine::SceneObject* editName =
        ui::Rect("EditProfileNameButton", frame, {1.0f, 1.0f}, {1.0f, 1.0f}, {-240.0f, -510.0f}, {-70.0f, -390.0f});
    panel->editNameButton = ui::AddButton(*editName, "Edit", 44.0f, UiArt::Get("button_blue"));
    // The area is 530 high, room for three rows of 170; a fourth would reach below it.
    engine::SceneObject* avatars =
        ui::Rect("EditProfileAvatars", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, -1100.0f}, {-60.0f, -570.0f});
    // The grid arranges the children of its own object, so it has to sit on the very object the
    // panel uses as parent for its avatar buttons.
    avatars->AddComponent<AvatarGridCtrl>();
    panel->profilePictureSpawnParent = avatars;
    // Nothing is built yet: the prefab carries the function that fills in each button when the
    // panel makes one.
    panel->avatarSelectionPrefab = engine::Prefab{"AvatarSelection", BuildAvatarButton};
    panel->saveButton = AddFrameButton(*frame, "EditProfileSaveButton", "Save", 190.0f, 60.0f, "button_green");
    panel->closeButton = AddFrameButton(*frame, "EditProfileCloseButton", "Back", -190.0f, 60.0f);
    panel->sceneObject()->SetActive(false);
}

}  // namespace

void BuildPlayerProfileInitialiser() {
    CreateObject("PlayerProfile", [](engine::SceneObject& o) { o.AddComponent<InitialisePlayerProfileCtrl>(); });
}

// The button must stay a direct child of `bar`: the scene takes the returned object's parent to
// raise the whole top bar over the leaderboards.
engine::SceneObject* BuildProfileButton(engine::SceneObject& bar) {
    // Under the coins, clear of the logo and the path.
    engine::SceneObject* object =
        ui::Rect("ProfileButton", &bar, {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -400.0f}, {200.0f, -240.0f});
    engine::Image* image = ui::AddImage(*object, engine::Color::white());
    image->preserveAspect = true;
    image->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Add([] {
        if (UIManager* manager = UIManager::Instance()) manager->PushPanel<UserProfileUIPanelCtrl>();
    });
    // The controller and the button share one image, so the picture shown is also the area that is
    // pressed.
    object->AddComponent<PlayerProfilePictureCtrl>()->image = image;
    return object;
}

// The edit panel is made after the profile panel it is opened from, so that it draws over it.
void BuildProfilePanels(engine::SceneObject& panels) {
    BuildProfilePanel(panels);
    BuildEditPanel(panels);
    // Last, so the prompt draws over the profile panel it may open on.
    BuildTextInputPopup(panels);
}

void AddProfileIntroduction(engine::SceneObject& flow, engine::SceneObject& profileButton) {
    auto* item = flow.AddComponent<UserProfileSurfaceFlowItemCtrl>();
    item->profilePictureButton = &profileButton;
    // Steps are appended, so their place in the flow follows the order of the scene's calls; this
    // one comes before the roadmap, leaderboards and server-made steps. On an object without a
    // FlowCtrl the item is added but joins no flow.
    if (auto* ctrl = flow.GetComponent<FlowCtrl>()) ctrl->flows.emplace_back(item);
}

}  // namespace lexiburst::app
