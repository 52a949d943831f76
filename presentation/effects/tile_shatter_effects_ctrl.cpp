#include "presentation/effects/tile_shatter_effects_ctrl.h"

#include <string_view>

#include "board/events/game_events.h"
#include "engine/core/time.h"
#include "engine/text/utf8.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

namespace {

int CharacterCount(std::string_view word) {
    int count = 0;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t before = at;
        engine::DecodeUtf8(word, at);
        if (at == before) ++at;  // never stall on a byte the decoder leaves
        ++count;
    }
    return count;
}

}  // namespace

void TileShatterEffectsCtrl::Awake() {
    _pool = std::make_shared<SceneObjectPool<TileShatterInstanceCtrl>>();
    _pool->Configure(poolConfig, nullptr);
}

void TileShatterEffectsCtrl::Start() { _pool->PreWarm(); }

void TileShatterEffectsCtrl::OnEnable() {
    subscriptions() += TileShatterEvents::tileShattered.Add(
        [this](const TileShatterSpawnData& spawnData) { OnTileShattered(spawnData); });
    subscriptions() += GameEvents::PlayedWordStarted.Add(
        [this](const std::shared_ptr<PlayedWordDataModel>& playedWord) { OnPlayedWordStarted(playedWord); });
}

void TileShatterEffectsCtrl::OnDestroy() {
    if (_pool) _pool->Dispose();
}

TileShatterInstanceCtrl* TileShatterEffectsCtrl::TakeInstance() {
    // With nothing free and nothing to build from, the pool has none to give.
    if (!_pool || (_pool->CountInactive() == 0 && !poolConfig->template_)) return nullptr;
    return _pool->Get();
}

void TileShatterEffectsCtrl::OnTileShattered(const TileShatterSpawnData& spawnData) {
    TileShatterInstanceCtrl* instance = TakeInstance();
    if (!instance) return;
    instance->Initialize(spawnData);
    instance->PlayCrumbleEffect();
}

void TileShatterEffectsCtrl::OnPlayedWordStarted(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!crumbleAudio || !playedWord) return;
    std::erase_if(_crumbles, [](const engine::RoutineHandle& crumble) { return !crumble.IsRunning(); });
    _crumbles.push_back(StartRoutine(Crumble(CharacterCount(playedWord->word))));
}

int TileShatterEffectsCtrl::runningCrumbles() const {
    int running = 0;
    for (const engine::RoutineHandle& crumble : _crumbles) running += crumble.IsRunning() ? 1 : 0;
    return running;
}

engine::Routine TileShatterEffectsCtrl::Crumble(int letters) {
    // Each wait ends spawnDelay after the one before it, not after the frame
    // it ended in, so the letters keep their spacing at any frame rate.
    const double start = engine::Time::time;
    for (int letter = 0; letter < letters; ++letter) {
        PlaySoundCmd::Execute(crumbleAudio);
        TriggerHapticsCmd::Execute(crumbleHapticType);
        VfxEvents::TriggerCameraShakeScreenIntensity.Raise(ScreenShakeIntensity::Low);
        // A zero wait would still cost a frame.
        if (spawnDelay <= 0.0f) continue;
        const double due = start + static_cast<double>(spawnDelay) * (letter + 1);
        co_await engine::WaitForSeconds{due - engine::Time::time};
    }
}

}  // namespace lexiburst
