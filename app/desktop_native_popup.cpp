/*
 * Draws the popup dialog for the ShowPopup plug-in call and reports the player's choice as a
 * platform message. Show builds a canvas that survives scene changes, with a dim, a frame, two
 * labels and two buttons, and registers the labels and buttons with a screen before opening it.
 * The call itself returns an empty value at once; the answer follows when a button is pressed. A
 * count of open popups is shared between showing and answering, and sets the sorting order.
 */
#include "app/desktop_native_popup.h"

#include <string>

#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/platform/platform_messages.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/label.h"
#include "sdk/engagement/pavilion/ui/screen.h"

namespace lexiburst::app {

namespace {

// Above the game's panels and the debug sheets.
constexpr int kPopupSortingOrder = 120;
constexpr engine::Color kDimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color kInkColor{0.2f, 0.22f, 0.36f, 1.0f};

// Popups now showing: Show raises it and an accepted press lowers it. The registered reset puts it
// back to zero with the engine's other state, so a count from before a reset does not carry over.
int openPopups = 0;
const bool openPopupsReset = engine::ResetRegistry::Register([] { openPopups = 0; });

// An argument that is absent or not a string reads as an empty string, so a short argument list
// still gives a popup with blank texts.
std::string Text(const engine::PluginArgs& args, std::size_t index) {
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    return {};
}

bfn::pavilion::Label* AddLabel(engine::SceneObject& frame, const char* name, const std::string& text, float size,
                               engine::Vector2 box, float y) {
    engine::SceneObject* object = ui::Centered(name, &frame, box, {0.0f, y});
    engine::Text* label = ui::AddText(*object, text, size);
    label->color = kInkColor;
    // The texts come from the caller, often longer than a line: they wrap,
    // and shrink when even that does not fit the box.
    label->wordWrap = true;
    // The given size is the upper limit and half of it the lower: a title of 64 can shrink to 32,
    // a message of 44 to 22.
    label->enableAutoSizing = true;
    label->fontSizeMin = size * 0.5f;
    label->fontSizeMax = size;
    return object->AddComponent<bfn::pavilion::Label>();
}

// `answer` is kept as a bare pointer until the press, so it must point to text that outlives the
// popup, such as a constant. Both buttons get the same root, and whichever is pressed first closes
// the whole dialog.
bfn::pavilion::Button* AddAnswer(engine::SceneObject& frame, const char* name, const std::string& text, float y,
                                 const char* sprite, engine::SceneObject* root, const char* answer) {
    engine::SceneObject* object = ui::Centered(name, &frame, {620.0f, 150.0f}, {0.0f, y});
    ui::AddImage(*object, engine::Color::white(), UiArt::Get(sprite))->raycastTarget = true;
    engine::SceneObject* label = ui::Fill("Label", object, 12.0f);
    ui::AddText(*label, text, 56.0f);
    auto* button = object->AddComponent<bfn::pavilion::Button>();
    // A checked reference and not a plain pointer, because the callback may run again after the
    // popup is destroyed; Get then yields null and the press is ignored. Without that the count
    // would drop twice and two answers would go out.
    const engine::Ref<engine::SceneObject> popup(root);
    button->Clicked.Add([popup, answer](bfn::pavilion::IClickable*) {
        engine::SceneObject* shown = popup.Get();
        if (!shown) return;  // a second press in the same frame
        // The popup is destroyed and the count lowered before the answer is sent, so a receiver
        // that opens another popup in response finds this one already accounted for.
        engine::Destroy(shown);
        --openPopups;
        engine::PlatformMessages::Send(bfn::NativePopupAndroidCallback::ObjectName, answer, "");
    });
    return button;
}

void Show(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    engine::SceneObject* root = engine::CreateUIObject("DesktopNativePopup");
    engine::SceneManager::DontDestroyOnLoad(root);
    // The order is taken before the count goes up: with none open the popup sorts at 120, and a
    // second one opened over it at 121.
    root->AddComponent<engine::Canvas>()->sortingOrder = kPopupSortingOrder + openPopups++;
    engine::ReferenceResolution::Apply(*root->AddComponent<engine::CanvasScaler>());
    root->AddComponent<engine::CanvasGroup>();
    // The dim takes every touch, so nothing beneath answers while it shows.
    ui::AddImage(*ui::Fill("Dim", root), kDimColor)->raycastTarget = true;

    engine::SceneObject* frame = ui::Centered("Frame", root, {820.0f, 900.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    auto* screen = root->AddComponent<bfn::pavilion::Screen>();
    screen->AddChild(AddLabel(*frame, "NativePopupTitle", title, 64.0f, {740.0f, 140.0f}, 300.0f));
    screen->AddChild(AddLabel(*frame, "NativePopupMessage", message, 44.0f, {740.0f, 300.0f}, 90.0f));
    screen->AddChild(AddAnswer(*frame, "NativePopupYes", yes, -170.0f, "button_green", root,
                               bfn::NativePopupAndroidCallback::OkMessage));
    screen->AddChild(AddAnswer(*frame, "NativePopupNo", no, -340.0f, "button_blue", root,
                               bfn::NativePopupAndroidCallback::CancelMessage));
    // Runs after all four children have been added, and before Open, so the screen knows its
    // labels and buttons when it is set up.
    screen->Initialize();
    screen->Open(true);
    engine::Log::Info("[Desktop] Native popup: " + title);
}

}  // namespace

engine::PluginClass DesktopNativePopupPlugin() {
    engine::PluginClass definition;
    definition.StaticMethod("ShowPopup", [](const engine::PluginArgs& args) {
        Show(Text(args, 0), Text(args, 1), Text(args, 2), Text(args, 3));
        return engine::PluginValue{};
    });
    return definition;
}

}  // namespace lexiburst::app
