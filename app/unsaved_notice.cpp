/*
 * Builds a canvas of its own in code: a shade over the whole screen, then a framed panel with
 * heading, message and one button. The canvas is the root of everything made here, so keeping it
 * across loads, showing it and destroying it each take one call on it. Nothing is returned to the
 * caller; the button's handler ends the notice.
 */
#include "app/unsaved_notice.h"

#include "app/fit_to_safe_area_ctrl.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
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

constexpr engine::Color kInk{0.17f, 0.19f, 0.3f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
// Above every scene's panels and hints.
constexpr int kSortingOrder = 90;

}  // namespace

void ShowUnsavedNotice(const std::string& folder, const std::string& reason) {
    engine::SceneObject* canvas = engine::CreateUIObject("UnsavedNotice");
    // Stays inactive until every part is in place, so the notice appears complete.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    // The shade takes the touches meant for the scene until it is closed.
    ui::AddImage(*ui::Fill("Shade", canvas), kShade)->raycastTarget = true;
    engine::SceneObject* frame = ui::Centered("NoticeFrame", canvas, {900.0f, 760.0f});
    frame->AddComponent<FitToSafeAreaCtrl>();
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    engine::SceneObject* heading =
        ui::Rect("NoticeHeading", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -170.0f}, {0.0f, -50.0f});
    ui::AddText(*heading, "Nothing will be saved", 60.0f)->color = kInk;
    // In the 900 x 760 frame this leaves 760 x 350, 20 below the heading and 30 above the button;
    // a change to either neighbour's offsets has to be matched here.
    engine::SceneObject* body =
        ui::Rect("NoticeBody", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {70.0f, 220.0f}, {-70.0f, -190.0f});
    engine::Text* text = ui::AddText(*body,
                                     "The game's folder " + folder + " cannot be written (" + reason +
                                         "). You can play, but your progress and settings end with this run.",
                                     40.0f);
    // AddText makes a single unwrapped line, but the folder and reason can be of any length, so
    // this text wraps and may shrink from 40 down to 20.
    text->wordWrap = true;
    text->enableAutoSizing = true;
    text->fontSizeMax = 40.0f;
    text->fontSizeMin = 20.0f;
    text->color = kInk;
    engine::SceneObject* ok =
        ui::Rect(kUnsavedNoticeButton, frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-200.0f, 60.0f}, {200.0f, 190.0f});
    engine::Button* button = ui::AddButton(*ok, "OK", 60.0f, UiArt::Get("button_green"));
    // Holds a reference that yields null once the canvas is gone, not a raw pointer, so a late tap
    // does nothing. It runs besides the tap sound that AddButton has already added.
    button->onClick.Add([target = engine::Ref<engine::SceneObject>(canvas)] {
        if (engine::SceneObject* live = target.Get()) {
            engine::Log::Info("[App] Unsaved-progress notice closed");
            engine::Destroy(live);
        }
    });
    engine::SceneManager::DontDestroyOnLoad(canvas);
    canvas->SetActive(true);
    engine::Log::Info("[App] Unsaved-progress notice shown");
}

}  // namespace lexiburst::app
