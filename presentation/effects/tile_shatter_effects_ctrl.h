#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/scene_object_pool.h"
#include "presentation/audio/sound_config.h"
#include "presentation/effects/tile_shatter_events.h"
#include "presentation/effects/tile_shatter_instance_ctrl.h"
#include "presentation/haptics/trigger_haptics_cmd.h"

namespace lexiburst {

class PlayedWordDataModel;

// The board's tile bursts: a pooled burst where each cleared tile stood and,
// as a word is played, a crumble per letter (sound, haptic and a small
// camera shake, spawnDelay apart). One per board scene; main thread only.
class TileShatterEffectsCtrl : public engine::Behaviour {
public:
    std::shared_ptr<PoolConfig<TileShatterInstanceCtrl>> poolConfig =
        std::make_shared<PoolConfig<TileShatterInstanceCtrl>>();
    float spawnDelay = 0.0f;  // seconds after each letter's crumble
    // No crumble at all without it.
    std::shared_ptr<SoundConfig> crumbleAudio;
    HapticType crumbleHapticType = HapticType::ImpactLight;

    // Null before the behaviour has woken.
    SceneObjectPool<TileShatterInstanceCtrl>* pool() const { return _pool.get(); }
    // Crumble routines still running: words played whose letters have not
    // all crumbled yet.
    int runningCrumbles() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTileShattered(const TileShatterSpawnData& spawnData);
    void OnPlayedWordStarted(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    engine::Routine Crumble(int letters);
    TileShatterInstanceCtrl* TakeInstance();

    std::shared_ptr<SceneObjectPool<TileShatterInstanceCtrl>> _pool;
    std::vector<engine::RoutineHandle> _crumbles;
};

}  // namespace lexiburst
