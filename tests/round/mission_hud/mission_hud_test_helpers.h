/*
 * Declares the shared helpers for mission display tests and defines the template that builds a
 * small type display for one mission kind. TypeTemplate returns a prefab whose function creates
 * the objects and components and wires them into the display's fields, so a new instance already
 * has what the display writes to. It is defined in the header because it is a template;
 * DisplayTemplate uses it for the word, score and collectable kinds.
 */
#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"
#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"
#include "round/mission_hud/mission_ui_display_collectable_ctrl.h"
#include "round/mission_hud/mission_ui_display_ctrl.h"
#include "round/mission_hud/mission_ui_display_score_ctrl.h"
#include "round/mission_hud/mission_ui_display_word_ctrl.h"

namespace lexiburst::test {

// The kinds' displays as the scene builds them, reduced to the parts the
// displays write.
template <typename Display>
engine::Prefab TypeTemplate(const char* name) {
    return {name, [](engine::SceneObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto* display = root.AddComponent<Display>();
                display->goalAmountText = engine::CreateUIObject("Amount", &root)->AddComponent<engine::Text>();
                display->inProgressParent = engine::CreateUIObject("InProgress", &root);
                display->completeParent = engine::CreateUIObject("Complete", &root);
                engine::SceneObject* body = engine::CreateUIObject("Body", &root);
                auto* animation = root.AddComponent<MissionTileUiAnimationCtrl>();
                // One object serves as both roots, so moves and scaling act on the same body,
                // which also holds the letter, tile or ring added below.
                animation->moveRoot = body;
                animation->scaleRoot = body;
                animation->glow = engine::CreateUIObject("Glow", &root)->AddComponent<engine::Image>();
                display->goalAnimation = animation;
                // A plain if would compile this branch for every Display and so require
                // targetLetters and background on each of them; if constexpr drops it for the
                // other kinds.
                if constexpr (std::is_same_v<Display, MissionUIDisplayWordCtrl>) {
                    display->targetLetters = engine::CreateUIObject("Letter", body)->AddComponent<engine::Text>();
                    display->background = engine::CreateUIObject("Tile", body)->AddComponent<engine::Image>();
                }
                if constexpr (std::is_same_v<Display, MissionUIDisplayScoreCtrl>) {
                    auto* ring = engine::CreateUIObject("Ring", body)->AddComponent<engine::Image>();
                    ring->type = engine::Image::Type::Filled;
                    // Tests read this image's fillAmount as the share of the score reached, such
                    // as 0.5 for 250 of 500.
                    display->scoreProgressBar = ring;
                    display->scoreProgressBarEndCapRoot = engine::CreateUIObject("Cap", body);
                }
            }};
}

engine::Prefab DisplayTemplate(engine::Vector2 size = {100.0f, 100.0f});

MissionDisplayGeneratorCtrl* MakeGenerator(const std::string& nameAdditive, bool registerGuids, bool startHidden,
                                           engine::Vector2 size = {100.0f, 100.0f});

float Alpha(const MissionUIDisplayCtrl* display);

}  // namespace lexiburst::test
