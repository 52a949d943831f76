#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// Plays coin flights between the HUD's coin tally and a rectangle on
// screen. The flight is only a picture: the balance has already changed.
class ICoinFlyPlayer {
public:
    virtual ~ICoinFlyPlayer() = default;
    virtual void PlayFromCurrencyTally(engine::RectTransform* targetAnchor, int amount,
                                       std::function<void()> onComplete) = 0;
    virtual void PlayToCurrencyTally(engine::RectTransform* sourceAnchor, int amount,
                                     std::function<void()> onComplete) = 0;
};

// Coin flights out of the tally (coins spent) and into it (coins earned).
// Until a player of flights is installed, a flight completes at once.
struct CoinFlyService {
    static void PlayFromCurrencyTally(engine::RectTransform* targetAnchor, int amount,
                                      std::function<void()> onComplete = {}) {
        if (_player) {
            _player->PlayFromCurrencyTally(targetAnchor, amount, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }
    static void PlayToCurrencyTally(engine::RectTransform* sourceAnchor, int amount,
                                    std::function<void()> onComplete = {}) {
        if (_player) {
            _player->PlayToCurrencyTally(sourceAnchor, amount, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }
    static void SetPlayer(std::shared_ptr<ICoinFlyPlayer> player) { _player = std::move(player); }
    // The look of every flight, given once at start-up.
    static void Configure(std::shared_ptr<CoinFlyEffectConfig> config) { _configuredConfig = std::move(config); }
    static const std::shared_ptr<CoinFlyEffectConfig>& ConfiguredConfig() { return _configuredConfig; }

private:
    static inline std::shared_ptr<ICoinFlyPlayer> _player;
    static inline std::shared_ptr<CoinFlyEffectConfig> _configuredConfig;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _player.reset();
        _configuredConfig.reset();
    });
};

}  // namespace lexiburst
