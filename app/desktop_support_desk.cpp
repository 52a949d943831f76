/*
 * Builds the support screens from plain UI pieces and reports their progress through the SDK's
 * events. Both open calls take down the previous screen, build a new frame through BuildFrame,
 * fill it with named lines and buttons, and then raise their opened events. The stored credentials
 * and hidden fields feed the ticket screen, and _frame remembers which screen is up. Buttons call
 * back into the component, and both Send and Close end in the closed event. Registration makes the
 * component available as a prefab that builds its own host.
 */
#include "app/desktop_support_desk.h"

#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

namespace {

// Above the game's panels and the debug sheets, below the native popups.
constexpr int kSupportSortingOrder = 110;
constexpr engine::Color kDimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color kInkColor{0.2f, 0.22f, 0.36f, 1.0f};

constexpr const char* kCustomFieldsResource = "Support/CustomFields";
constexpr const char* kHelpCentreResource = "Support/HelpCentre";

// Labels go straight under the frame, centred at height y from its middle. OpenCreateRequest
// relies on this when it searches the frame's direct children by name.
engine::Text* AddLine(engine::SceneObject& frame, const char* name, const std::string& text, float size, float y) {
    engine::SceneObject* object = ui::Centered(name, &frame, {740.0f, 90.0f}, {0.0f, y});
    auto* label = ui::AddText(*object, text, size);
    label->color = kInkColor;
    return label;
}

engine::Button* AddAction(engine::SceneObject& frame, const char* name, const char* text, float y, const char* sprite) {
    engine::SceneObject* object = ui::Centered(name, &frame, {620.0f, 130.0f}, {0.0f, y});
    return ui::AddButton(*object, text, 52.0f, UiArt::Get(sprite));
}

}  // namespace

void DesktopZendeskSdk::Awake() {
    // Nothing to reach on the desktop: ready as soon as it exists.
    _status = bfn::ZendeskInitializationStatus::Initialised;
    // The status is stored before the event goes out, so a listener that asks Status() from its
    // handler already reads Initialised.
    initialized.Raise(_status);
}

// Forgets the email and name but leaves the hidden fields as they were. Labels already on screen
// keep their text, since they hold what was written into them when the screen opened.
void DesktopZendeskSdk::DeleteUserInfo() {
    _email.clear();
    _name.clear();
}

// Builds the shared shell: a canvas root under this component's object, holding the dim and the
// frame. The frame is what callers fill, but the root is its parent, so removing a screen means
// destroying _frame->parent(); destroying the frame alone would leave the dim taking touches.
engine::SceneObject* DesktopZendeskSdk::BuildFrame(const std::string& title) {
    engine::SceneObject* root = engine::CreateUIObject("DesktopSupportDesk", sceneObject());
    root->AddComponent<engine::Canvas>()->sortingOrder = kSupportSortingOrder;
    engine::ReferenceResolution::Apply(*root->AddComponent<engine::CanvasScaler>());
    // The dim takes every touch, so nothing beneath answers while it shows.
    ui::AddImage(*ui::Fill("Dim", root), kDimColor)->raycastTarget = true;
    engine::SceneObject* frame = ui::Centered("Frame", root, {860.0f, 1100.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    AddLine(*frame, "SupportTitle", title, 64.0f, 430.0f);
    AddAction(*frame, "SupportClose", "Close", -440.0f, "button_blue")->onClick.Add([this] { Close(); });
    _frame = frame;
    return frame;
}

void DesktopZendeskSdk::OpenCreateRequest(const std::string& text) {
    if (_frame != nullptr) engine::Destroy(_frame->parent());
    engine::SceneObject* frame = BuildFrame("Contact us");
    AddLine(*frame, "SupportName", _name, 44.0f, 290.0f);
    AddLine(*frame, "SupportEmail", _email, 44.0f, 190.0f);
    AddLine(*frame, "SupportMessage", text.empty() ? "Tell us what happened" : text, 40.0f, 40.0f);
    // Send logs how many hidden fields there are, not their contents. The sent event goes out
    // before Close raises the closed event, so listeners hear of the request while the screen
    // still counts as open.
    AddAction(*frame, "SupportSend", "Send", -280.0f, "button_green")->onClick.Add([this] {
        engine::Log::Info("[Desktop] Support request sent with " + std::to_string(_invisibleFields.size()) +
                          " hidden fields");
        requestSent.Raise();
        Close();
    });
    // As the SDK tells it: the support screen, then its request screen. The
    // credentials arrive while the first is told, so fill them in after.
    supportOpened.Raise();
    // The two labels were drawn with the credentials known before supportOpened. A handler that
    // calls SetUserCredentials changes only the stored strings, so the labels are found by name
    // and rewritten here.
    for (engine::SceneObject* child : frame->children()) {
        if (child->name() == "SupportName") child->GetComponent<engine::Text>()->text = _name;
        if (child->name() == "SupportEmail") child->GetComponent<engine::Text>()->text = _email;
    }
    requestScreenOpened.Raise();
}

void DesktopZendeskSdk::OpenHelpCenter() {
    if (_frame != nullptr) engine::Destroy(_frame->parent());
    engine::SceneObject* frame = BuildFrame("Help centre");
    // Rows step down by 110 from 280: 280, 170, 60, -50, -160, -270. After the sixth, y is -380
    // and the loop stops; a row there would reach into the Close button, whose top edge is at
    // -375.
    float y = 280.0f;
    if (const auto json = engine::Resources::LoadJson(kHelpCentreResource); json && json->contains("questions")) {
        for (const auto& entry : json->at("questions")) {
            // Malformed entries are skipped before y moves, so they leave no gap in the list.
            if (!entry.is_object() || !entry.contains("question") || !entry.at("question").is_string()) continue;
            AddLine(*frame, "HelpCentreQuestion", entry.at("question").get<std::string>(), 40.0f, y);
            y -= 110.0f;
            if (y < -300.0f) break;  // the frame holds this many; more would overlap the button
        }
    } else {
        engine::Log::Warning("[Desktop] The help centre has no questions packaged");
    }
    helpCenterOpened.Raise();
}

void DesktopZendeskSdk::SetUserCredentials(const std::string& email, const std::string& name) {
    _email = email;
    _name = name;
}

// Replaces the whole set rather than merging, so fields from an earlier call are gone unless they
// are passed again.
void DesktopZendeskSdk::SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) {
    _invisibleFields = fields;
}

std::optional<std::string> DesktopZendeskSdk::CustomFieldsCsv() const {
    return engine::Resources::LoadText(kCustomFieldsResource);
}

void DesktopZendeskSdk::Close() {
    engine::Log::Info("[Desktop] Support desk closed");
    closed.Raise();
}

void RegisterDesktopSupportDesk() {
    engine::PrefabRegistry::Register(
        "Zendesk", engine::Prefab{"Zendesk", [](engine::SceneObject& root) {
                                      // The host outlives scene loads, and with it the screens,
                                      // which are built beneath it.
                                      engine::SceneManager::DontDestroyOnLoad(&root);
                                      root.AddComponent<DesktopZendeskSdk>();
                                  }});
}

}  // namespace lexiburst::app
