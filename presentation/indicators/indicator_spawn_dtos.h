#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "presentation/indicators/base_indicator_spawn_dto.h"

namespace lexiburst {

// Something that flies from a world point to a HUD element. The target is
// held weakly: an element destroyed meanwhile reads as gone.
struct FlyToTargetIndicatorSpawnDto : BaseIndicatorSpawnDto {
    engine::Vector3 SpawnPosition;
    engine::Ref<engine::SceneObject> Target;
    std::function<void()> OnComplete;

    engine::Transform* TargetTransform() const { return Target ? &Target->transform() : nullptr; }

protected:
    FlyToTargetIndicatorSpawnDto(std::type_index indicatorType, engine::Vector3 spawnPosition,
                                 engine::Transform* target, std::function<void()> onComplete);
};

struct AppleIndicatorSpawnDto : FlyToTargetIndicatorSpawnDto {
    AppleIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target, std::function<void()> onComplete);

protected:
    AppleIndicatorSpawnDto(std::type_index indicatorType, engine::Vector3 spawnPosition, engine::Transform* target,
                           std::function<void()> onComplete);
};

// An apple that carries a letter; its controller is an apple controller too.
struct LetterAppleIndicatorSpawnDto : AppleIndicatorSpawnDto {
    LetterAppleIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                 std::function<void()> onComplete);
};

struct CameraIndicatorSpawnDto : FlyToTargetIndicatorSpawnDto {
    CameraIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target, std::function<void()> onComplete);
};

struct ScannerIndicatorSpawnDto : FlyToTargetIndicatorSpawnDto {
    ScannerIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                             std::function<void()> onComplete);
};

// The points a word earned, flying to the score display.
struct LetterScoreIndicatorSpawnDto : BaseIndicatorSpawnDto {
    LetterScoreIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target, int scoreValue);

    engine::Vector3 SpawnPosition;
    engine::Ref<engine::SceneObject> Target;
    int ScoreValue = 0;

    engine::Transform* TargetTransform() const { return Target ? &Target->transform() : nullptr; }
};

// A copy of a board tile following a curve to its mission.
struct TileIndicatorSpawnDto : BaseIndicatorSpawnDto {
    // TilePosition is the tile's world position now.
    TileIndicatorSpawnDto(const engine::Transform& tile, engine::Transform* target, std::function<void()> onComplete);

    engine::Vector3 TilePosition;
    engine::Ref<engine::SceneObject> Target;
    std::function<void()> OnComplete;

    engine::Transform* TargetTransform() const { return Target ? &Target->transform() : nullptr; }
};

}  // namespace lexiburst
