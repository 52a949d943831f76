/*
 * Sets up the two ways a tile leaves the board: shattering into pieces and popping off. For
 * shattering, a scene object holds the effects controller, whose pool makes instances from a
 * template; each instance is a silent root particle system with a shadow burst and a piece burst
 * as children. For popping off, a tile's controller is given its motion settings and a handler
 * that releases the tile when the motion completes. Sounds and scale data come from the visual
 * databases, so those must be loaded first.
 */
#include "app/gameplay_tile_effects.h"

#include <memory>
#include <string_view>

#include "app/scene_object_builder.h"
#include "board/tiles/tile.h"
#include "engine/math/gradient.h"
#include "engine/math/quaternion.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/sound_config.h"
#include "presentation/effects/tile_shatter_effects_ctrl.h"
#include "presentation/effects/tile_shatter_instance_ctrl.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

constexpr std::string_view SoundDatabase = "SoundConfigDatabase";
constexpr std::string_view PopOffDatabase = "TilePopOffDatabase";
// Serves as both the burst's count and the particle cap, so one full burst fits exactly.
constexpr int PiecesPerBurst = 32;
// The tile face's cream, lit and in shade, and the shadow under the pieces.
constexpr engine::Color PieceLight{0.98f, 0.94f, 0.82f, 1.0f};
constexpr engine::Color PieceShade{0.84f, 0.76f, 0.6f, 1.0f};
constexpr engine::Color ShadowColor{0.05f, 0.05f, 0.09f, 0.55f};

// Pieces thrown out of the tile's square, falling and fading as they go.
engine::ParticleSystem* AddBurst(engine::SceneObject& parent, const char* name, engine::MinMaxGradient color,
                                 int sortingOrder, engine::Vector3 offset) {
    auto* object = engine::SceneObject::Create(name, &parent);
    object->transform().localPosition = offset;
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.1f;
    burst->main.playOnAwake = false;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.45f, 0.8f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(1.5f, 4.0f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.1f, 0.22f);
    burst->main.startRotation = engine::MinMaxCurve::Between(0.0f, 360.0f);
    burst->main.startColor = color;
    burst->main.gravityModifier = 0.6f;
    // Pieces already thrown stay on their own course even if the effect's object is moved.
    burst->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    burst->main.maxParticles = PiecesPerBurst;
    // Nothing trickles out over time; all the pieces come from the single burst at time zero.
    burst->emission.rateOverTimeMultiplier = 0.0f;
    burst->emission.bursts = {{0.0f, PiecesPerBurst}};
    burst->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    burst->shape.radius = 0.35f;
    burst->shape.randomDirectionAmount = 0.3f;
    burst->sizeOverLifetime.enabled = true;
    // Shrinks each piece steadily to 30 percent of its starting size: one that starts at 0.2 ends
    // at 0.06.
    burst->sizeOverLifetime.size = engine::MinMaxCurve::FromCurve(engine::AnimationCurve::Linear(0, 1, 1, 0.3f));
    burst->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    // Pieces stay opaque for the first 60 percent of their life, then fade: one that lives 0.8
    // seconds starts to fade at 0.48.
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    burst->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    object->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = sortingOrder;
    return burst;
}

// Fills an empty object with one shatter effect. The root system emits nothing itself; it is the
// parent of the two bursts and the handle the instance controller holds for the whole effect.
void BuildShatterInstance(engine::SceneObject& object) {
    auto* root = object.AddComponent<engine::ParticleSystem>();
    root->main.loop = false;
    root->main.duration = 0.1f;
    root->main.playOnAwake = false;
    root->emission.enabled = false;
    auto* instance = object.AddComponent<TileShatterInstanceCtrl>();
    instance->rootVisualEffect = root;
    // Shifted a little right and down from the pieces, and drawn at the shadows' own sorting
    // order.
    instance->shatterShadowsEffect =
        AddBurst(object, "Shadows", engine::MinMaxGradient::Constant(ShadowColor), TileShatterSortingOrders::Shadows,
                 {0.05f, -0.07f, 0.0f});
    instance->shatterEffect = AddBurst(object, "Pieces", engine::MinMaxGradient::Between(PieceLight, PieceShade),
                                       TileShatterSortingOrders::Pieces, {});
}

}  // namespace

engine::Prefab TileShatterTemplate() { return engine::Prefab{"TileShatter", BuildShatterInstance}; }

void BuildTileShatterEffects() {
    CreateObject("TileShatterEffects", [](engine::SceneObject& o) {
        auto* effects = o.AddComponent<TileShatterEffectsCtrl>();
        effects->poolConfig->template_ = TileShatterTemplate();
        effects->poolConfig->container = &o;
        // A long word on the largest board clears a dozen tiles at once.
        effects->poolConfig->defaultCapacity = 16;
        // Equal to the capacity above, so change the two together; the maximum of 48 leaves room
        // for three such sets.
        effects->poolConfig->preWarmCount = 16;
        effects->poolConfig->maxSize = 48;
        effects->spawnDelay = 0.06f;
        effects->crumbleAudio = GetVisualDataQry::Execute<SoundConfig>(SoundDatabase, "TileCrumble");
        effects->crumbleHapticType = HapticType::ImpactLight;
    });
}

// Call this once for each controller: every call adds another completion handler, and each handler
// releases the tile.
void ConfigureTilePopOff(TilePopOffCtrl& popOff, engine::SceneObject& display) {
    popOff.moveRoot = popOff.sceneObject();
    // The sideways part may go either way, but the upward part runs from 0.5 to 1.5, so a tile
    // always sets off upwards before gravity pulls it down.
    popOff.startDirectionOffsetMin = {-1.5f, 0.5f};
    popOff.startDirectionOffsetMax = {1.5f, 1.5f};
    popOff.lifetime = 0.9f;
    popOff.zOffset = -1.0f;
    popOff.zRange = {-0.5f, 0.0f};
    popOff.speedRange = {3.0f, 5.0f};
    popOff.torqueRange = {120.0f, 360.0f};
    popOff.gravityModifier = 1.5f;
    popOff.scaleRoot = &display;
    // The record's values are copied in; when it is missing, the controller keeps the scale data
    // it already has.
    if (auto record = GetVisualDataQry::Execute<ScaleTweenData>(PopOffDatabase, "PopOffScale"))
        popOff.scaleData = *record;
    // Holds a reference that is tested when the motion ends, as the controller or its tile may be
    // gone by then.
    popOff.onComplete.Add([handle = engine::Ref<TilePopOffCtrl>(&popOff)] {
        Tile* tile = handle ? handle->tile() : nullptr;
        if (!tile) return;
        // The spin can leave the tile turned, so it is set straight before it is released and may
        // be used again.
        tile->transform().SetLocalRotation(engine::Quaternion{});
        tile->Release();
    });
}

}  // namespace lexiburst::app
