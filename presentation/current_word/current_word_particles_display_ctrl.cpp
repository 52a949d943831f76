/*
 * Spawns a particle effect on one letter of a text, choosing the prefab by whether the letter
 * belongs to a target word, and does nothing if the letter is not visible or the prefab is not
 * set.
 */
#include "presentation/current_word/current_word_particles_display_ctrl.h"

#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

void CurrentWordParticlesDisplayCtrl::PlayParticleAtIndexOnText(engine::Text* text, int index,
                                                                bool isTargetWordParticle) {
    if (!text || text->text.empty()) return;
    const engine::TextInfo& info = text->textInfo();
    if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return;
    const engine::TextCharacterInfo& character = info.characterInfo[static_cast<std::size_t>(index)];
    if (!character.isVisible) return;
    // The letter's corners are in the text's local space, so their midpoint is transformed to
    // world space before it is used as a position.
    const engine::Vector3 center = (character.bottomLeft + character.topRight) * 0.5f;
    const engine::Vector3 position = text->sceneObject()->transform().TransformPoint(center);
    const std::optional<engine::Prefab>& prefab =
        isTargetWordParticle ? targetWordParticlePrefab : currentWordParticlePrefab;
    if (!prefab) return;
    engine::SceneObject* instance = engine::Instantiate(*prefab, text->sceneObject());
    // Set after parenting to the text's object, as a world position, so the parent does not offset
    // it.
    instance->transform().SetPosition(position);
    instance->transform().SetLocalRotation(engine::Quaternion::identity());
    if (auto* particles = instance->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace lexiburst
