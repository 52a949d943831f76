#pragma once

#include <memory>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/coin_fly/coin_fly_request.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
class Sprite;
class Tween;
class TrailRenderer;
}  // namespace engine

namespace lexiburst {

class CoinFlyService;
class CoinFlyTrailGraphic;
class CurrencyDisplay;

// Plays one coin flight on the service's overlay: a burst of glow, ring and
// diamonds at the source, then coins that break out away from the target
// and fly a curved path into it, spinning, trailing a streak (and a
// firework when the config has one), each landing with a pulse and a
// sparkle and stepping the tally's staged amount. Unscaled time throughout,
// but for the short waits between steps.
class CoinFlyEffectSession : public engine::Behaviour {
public:
    static constexpr int DefaultDiamondCount = 8;
    static constexpr float TrailWidthBoost = 3.0f;
    static const std::shared_ptr<const engine::AnimationCurve>& TrailWidthCurve();
    static const std::shared_ptr<const engine::Gradient>& TrailGradient();

    struct TrailPoint {
        engine::Vector2 position;
        double time = 0.0;
    };

    struct CoinVisual {
        engine::Ref<engine::Image> image;
        float targetScale = 1.0f;
        float baseHeight = 0.0f;
        engine::Ref<CoinFlyTrailGraphic> trail;
        engine::Ref<engine::SceneObject> fireworkRoot;
        engine::Ref<engine::SceneObject> fireworkFlightRoot;
        engine::Ref<engine::SceneObject> fireworkLandingRoot;
        engine::Ref<engine::SceneObject> fireworkTrailMotesRoot;
        std::vector<engine::Ref<engine::ParticleSystem>> fireworkFlightSystems;
        std::vector<engine::Ref<engine::ParticleSystem>> fireworkLandingSystems;
        std::vector<engine::Ref<engine::TrailRenderer>> fireworkTrails;
        bool fireworkTrailStarted = false;
        std::vector<TrailPoint> trailPoints;
    };

    // How many coins show for an amount, and the value each carries.
    static int CoinCountFor(const CoinFlyEffectConfig& config, int amount);
    static std::vector<int> SplitAmount(int amount, int count);
    // The diagonal a breakout leaves along: away from the target's side.
    static engine::Vector2 OutwardFor(engine::Vector2 source, engine::Vector2 target);

    void Play(CoinFlyService* owner, std::shared_ptr<CoinFlyEffectConfig> config,
              std::shared_ptr<CoinFlyRequest> request, CurrencyDisplay* currencyDisplay, engine::Vector2 sourceLocal,
              engine::Vector2 targetLocal);

    bool isPlaying() const { return _playing; }
    const std::vector<CoinVisual>& coins() const { return _coins; }
    engine::Image* glowImage() const { return _glowImage.Get(); }
    engine::Image* ringImage() const { return _ringImage.Get(); }
    std::size_t diamondCount() const { return _diamonds.size(); }

    void OnDisable() override;

private:
    engine::Routine PlayRoutine(engine::Vector2 source, engine::Vector2 target);
    engine::Routine CoinRoutine(int index, engine::Vector2 source, engine::Vector2 target, CoinFlyTierSettings tier,
                                float spawnDelay, int value, std::shared_ptr<int> outstanding);
    engine::Routine CurveFlight(int index, engine::Vector2 a, engine::Vector2 c, engine::Vector2 e, float duration,
                                bool withTrail);
    void PlayBurst(engine::Vector2 source);
    void EnsureGlowAndRing();
    void EnsureCoins(int count);
    void ApplySpin(CoinVisual& coin, float phase, float settle, float scale);
    void ShowFront(CoinVisual& coin);
    void SetCoinSprite(CoinVisual& coin, const std::shared_ptr<engine::Sprite>& sprite);
    void UpdateTrail(CoinVisual& coin, engine::Vector2 position, engine::Vector2 movement);
    int TrailSiblingIndex() const;
    void SpawnSparkle(engine::Vector2 at, float size, float lifetime);
    void Land(int index, engine::Vector2 target, int value);
    void EndPresentation();
    void Finish();
    void Cleanup();
    void KillTweens();
    void DestroyEphemerals();
    void HideCoins();
    void HideBurst();
    void Keep(std::shared_ptr<engine::Tween> tween);

    // The firework that rides a coin, when the config has a template.
    void CreateFirework(CoinVisual& coin, int index);
    void ResetFirework(CoinVisual& coin);
    void FollowFirework(CoinVisual& coin);
    void FireworkFlight(CoinVisual& coin);
    void FireworkLanding(CoinVisual& coin);

    engine::Ref<CoinFlyService> _owner;
    std::shared_ptr<CoinFlyEffectConfig> _config;
    std::shared_ptr<CoinFlyRequest> _request;
    engine::Ref<CurrencyDisplay> _currencyDisplay;
    engine::RoutineHandle _routine;
    engine::Ref<engine::Image> _glowImage;
    engine::Ref<engine::Image> _ringImage;
    std::vector<engine::Ref<engine::Image>> _diamonds;
    std::vector<CoinVisual> _coins;
    std::vector<std::shared_ptr<engine::Tween>> _tweens;
    std::vector<engine::Ref<engine::SceneObject>> _ephemeralParticles;
    bool _presentationActive = false;
    bool _playing = false;
};

}  // namespace lexiburst
