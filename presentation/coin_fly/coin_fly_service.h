#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"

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

private:
    static inline std::shared_ptr<ICoinFlyPlayer> _player;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _player.reset(); });
};

}  // namespace lexiburst
