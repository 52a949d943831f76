#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/coin_fly/coin_fly_request.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace lexiburst {

class CoinFlyEffectSession;
class CurrencyDisplay;

// Coin flights between the HUD's coin tally and a point on screen, drawn on
// an overlay of its own above every other canvas. The flight is only a
// picture: the balance has already changed when it starts. Main thread only.
class CoinFlyService : public engine::Behaviour {
public:
    static constexpr const char* MissingConfigError =
        "[CoinFlyService] No CoinFlyEffectConfig configured. Assign it from SplashScreenCtrl before the feature is used.";

    // The look of every flight; applied at once when the service exists.
    static void Configure(std::shared_ptr<CoinFlyEffectConfig> config);
    static const std::shared_ptr<CoinFlyEffectConfig>& ConfiguredConfig() { return _configuredConfig; }

    // onComplete runs exactly once for every request that is not null.
    static void Play(std::shared_ptr<CoinFlyRequest> request);
    static void PlayToCurrencyTally(engine::RectTransform* sourceAnchor, int currencyAmount,
                                    std::function<void()> onComplete = {});
    static void PlayFromCurrencyTally(engine::RectTransform* targetAnchor, int currencyAmount,
                                      std::function<void()> onComplete = {});

    // The one service, or none before the first flight.
    static CoinFlyService* Instance() { return _instance.Get(); }

    // For the sessions.
    std::vector<std::shared_ptr<engine::Sprite>> GetCoinFlipbookSprites() const;
    std::shared_ptr<engine::Sprite> GetCoinSprite();
    std::shared_ptr<engine::Sprite> GetGlowSprite();
    std::shared_ptr<engine::Sprite> GetCircleSprite();
    std::shared_ptr<engine::Sprite> GetRingSprite();
    std::shared_ptr<engine::Sprite> GetDiamondSprite();
    engine::SceneObject* GetParticleHost() const { return _particleHost.Get(); }
    engine::RectTransform* OverlayRect() const { return _overlayRect.Get(); }
    engine::Canvas* OverlayCanvas() const { return _overlayCanvas.Get(); }
    // A point of the overlay, in the world the main camera sees (z 0).
    engine::Vector3 ConvertOverlayLocalToWorld(engine::Vector2 point) const;
    void Release(CoinFlyEffectSession* session);

    std::size_t idleCount() const { return _pool.size(); }
    std::size_t activeCount() const { return _activeSessions.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static CoinFlyService* EnsureService();
    void EnsureOverlayReady();
    void ApplyConfig(std::shared_ptr<CoinFlyEffectConfig> config);
    void PlayRequest(std::shared_ptr<CoinFlyRequest> request);
    engine::Routine PlayAfterLayout(std::shared_ptr<CoinFlyRequest> request);
    void Resolve(const std::shared_ptr<CoinFlyRequest>& request);
    bool ResolveEnd(engine::RectTransform* anchor, bool hasScreenPosition, engine::Vector2 screenPosition,
                    engine::Vector2& local) const;
    CoinFlyEffectSession* GetSession();

    static inline engine::Ref<CoinFlyService> _instance;
    static inline std::shared_ptr<CoinFlyEffectConfig> _configuredConfig;

    std::vector<engine::Ref<CoinFlyEffectSession>> _pool;
    std::vector<engine::Ref<CoinFlyEffectSession>> _activeSessions;
    engine::Ref<engine::Canvas> _overlayCanvas;
    engine::Ref<engine::RectTransform> _overlayRect;
    engine::Ref<engine::SceneObject> _particleHost;
    std::shared_ptr<CoinFlyEffectConfig> _config;
    std::shared_ptr<engine::Sprite> _circleSprite;
    std::shared_ptr<engine::Sprite> _ringSprite;
    std::shared_ptr<engine::Sprite> _diamondSprite;
    bool _hasResolvedInitialLayout = false;
    engine::Subscription _sceneChanged;

    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _instance = nullptr;
        _configuredConfig.reset();
    });
};

}  // namespace lexiburst
