/*
 * Fills in the spawn records, pairing each with the controller class that shows it. That class's
 * typeid goes down to the base as IndicatorType, the key by which the queue picks a pool, so the
 * pairing must match the class a pool's template builds or the record is dropped. Targets come in
 * as transforms but are stored as their scene objects, and callbacks are moved into the record
 * without being called.
 */
#include "presentation/indicators/indicator_spawn_dtos.h"

#include <utility>

#include "presentation/indicators/apple_indicator_ctrl.h"
#include "presentation/indicators/camera_indicator_ctrl.h"
#include "presentation/indicators/letter_score_indicator_ctrl.h"
#include "presentation/indicators/scanner_indicator_ctrl.h"
#include "presentation/indicators/tile_indicator_ctrl.h"

namespace lexiburst {

namespace {

// Null in, null out: a record made without a target has an empty Target, and its TargetTransform
// then returns nullptr.
engine::SceneObject* OwnerOf(engine::Transform* target) { return target ? target->sceneObject() : nullptr; }

}  // namespace

FlyToTargetIndicatorSpawnDto::FlyToTargetIndicatorSpawnDto(std::type_index indicatorType,
                                                           engine::Vector3 spawnPosition, engine::Transform* target,
                                                           std::function<void()> onComplete)
    : BaseIndicatorSpawnDto(indicatorType),
      SpawnPosition(spawnPosition),
      Target(OwnerOf(target)),
      OnComplete(std::move(onComplete)) {}

AppleIndicatorSpawnDto::AppleIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                               std::function<void()> onComplete)
    : AppleIndicatorSpawnDto(typeid(AppleIndicatorCtrl), spawnPosition, target, std::move(onComplete)) {}

// Lets a derived record keep the apple fields while naming another controller;
// LetterAppleIndicatorSpawnDto passes its own controller class through here.
AppleIndicatorSpawnDto::AppleIndicatorSpawnDto(std::type_index indicatorType, engine::Vector3 spawnPosition,
                                               engine::Transform* target, std::function<void()> onComplete)
    : FlyToTargetIndicatorSpawnDto(indicatorType, spawnPosition, target, std::move(onComplete)) {}

LetterAppleIndicatorSpawnDto::LetterAppleIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                                           std::function<void()> onComplete)
    : AppleIndicatorSpawnDto(typeid(LetterAppleIndicatorCtrl), spawnPosition, target, std::move(onComplete)) {}

CameraIndicatorSpawnDto::CameraIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                                 std::function<void()> onComplete)
    : FlyToTargetIndicatorSpawnDto(typeid(CameraIndicatorCtrl), spawnPosition, target, std::move(onComplete)) {}

ScannerIndicatorSpawnDto::ScannerIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                                   std::function<void()> onComplete)
    : FlyToTargetIndicatorSpawnDto(typeid(ScannerIndicatorCtrl), spawnPosition, target, std::move(onComplete)) {}

// Derives straight from the base record and carries no completion callback, so nothing is reported
// back through it when the points arrive.
LetterScoreIndicatorSpawnDto::LetterScoreIndicatorSpawnDto(engine::Vector3 spawnPosition, engine::Transform* target,
                                                           int scoreValue)
    : BaseIndicatorSpawnDto(typeid(LetterScoreIndicatorCtrl)),
      SpawnPosition(spawnPosition),
      Target(OwnerOf(target)),
      ScoreValue(scoreValue) {}

// Copies the position at construction, so the record stays usable if the tile later moves or is
// destroyed; the tile itself is not kept.
TileIndicatorSpawnDto::TileIndicatorSpawnDto(const engine::Transform& tile, engine::Transform* target,
                                             std::function<void()> onComplete)
    : BaseIndicatorSpawnDto(typeid(TileIndicatorCtrl)),
      TilePosition(tile.position()),
      Target(OwnerOf(target)),
      OnComplete(std::move(onComplete)) {}

}  // namespace lexiburst
