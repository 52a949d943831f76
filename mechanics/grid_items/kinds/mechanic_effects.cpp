/*
 * Gives the mechanic controllers their common visuals: particle effects copied into the HUD's
 * effect container and apples sent to a mission tile. Play and HasParent find the container
 * through the same registry lookup on each call, so a caller can test for it before playing a
 * sound that belongs to the effect.
 */
#include "mechanics/grid_items/kinds/mechanic_effects.h"

#include <memory>
#include <string>

#include "engine/media/particle_system.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/widgets/hud_element_registry_consts.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/missions/get_missions_matched_qry.h"

namespace lexiburst {

namespace {

engine::Transform* VfxParent() {
    // Starting from null lets a failed lookup show in the pointer, so the returned flag isn't
    // needed.
    engine::Transform* parent = nullptr;
    HudElementRegistry::TryGetElement(std::string(HudElementRegistryConsts::GameVfxContainerId), parent);
    return parent;
}

}  // namespace

bool MechanicEffects::HasParent() { return VfxParent() != nullptr; }

engine::ParticleSystem* MechanicEffects::Play(const engine::ParticleSystem* effectTemplate,
                                              const engine::Transform& at) {
    engine::Transform* parent = VfxParent();
    if (!effectTemplate || !parent) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*effectTemplate->sceneObject(), parent->sceneObject());
    auto* effect = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!effect) return nullptr;
    copy->SetActive(true);
    copy->transform().SetPosition(at.position());
    // The world position is set first, then the local z is flattened: a copy landing at local (2,
    // 1, 5) ends at (2, 1, 0).
    engine::Vector3 local = copy->transform().localPosition;
    local.z = 0.0f;
    copy->transform().localPosition = local;
    effect->Play();
    return effect;
}

void MechanicEffects::SendAppleIndicator(MechanicType kind, const engine::Transform* from) {
    if (!from) return;
    const auto missions = GetMissionsMatchedQry::Execute(kind, false);
    if (missions.empty()) return;
    engine::Transform* element = nullptr;
    if (!HudElementRegistry::TryGetElement(missions.front()->MissionTileUiGuid, element)) return;
    std::shared_ptr<BaseIndicatorSpawnDto> spawn;
    // Every kind other than LetterApple goes out as a plain apple.
    if (kind == MechanicType::LetterApple)
        spawn = std::make_shared<LetterAppleIndicatorSpawnDto>(from->position(), element, nullptr);
    else
        spawn = std::make_shared<AppleIndicatorSpawnDto>(from->position(), element, nullptr);
    IndicatorEvents::RaiseEnqueueIndicator(spawn);
}

}  // namespace lexiburst
