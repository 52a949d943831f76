/*
 * Builds the logo as an outer object carrying LogoCtrl and an inner visual carrying the text and
 * its animator, then switches it on once the two are wired together.
 */
#include "app/game_logo.h"

#include "app/ui_building.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "round/level_end/logo_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color kLogoColor{0.98f, 0.78f, 0.26f, 1.0f};

}  // namespace

void BuildGameLogo(engine::SceneObject& canvas, float top) {
    constexpr float kHeight = 140.0f;
    // Both anchors sit at the canvas's top centre, so the offsets run downwards as negatives. With
    // top at 60 the logo spans y from -200 to -60 and is 640 wide.
    engine::SceneObject* logoObject =
        ui::Rect("Logo", &canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {-320.0f, -top - kHeight}, {320.0f, -top});
    // Kept inactive until LogoCtrl has its visual and animator, so its enable step does not run
    // with those fields still null.
    logoObject->SetActive(false);
    engine::SceneObject* visual = ui::Fill("LogoVisual", logoObject);
    engine::Text* text = ui::AddText(*visual, "Lexiburst", 104.0f);
    text->color = kLogoColor;
    text->font = "DejaVuSans-Bold";
    auto* animator = visual->AddComponent<engine::Animator>();
    // The static state loops, while the in and out states play once for half as long.
    animator->AddState(LogoCtrl::StaticState, 1.0f, true);
    animator->AddState(LogoCtrl::InState, 0.5f);
    animator->AddState(LogoCtrl::OutState, 0.5f);
    auto* logo = logoObject->AddComponent<LogoCtrl>();
    logo->visualParent = visual;
    logo->animator = animator;
    logoObject->SetActive(true);
}

}  // namespace lexiburst::app
