/*
 * Plays one coin flight from a source to a target: a burst, staggered coins with trails and
 * optional fireworks, and a tally display kept in step with the landings. Play starts PlayRoutine,
 * which starts a CoinRoutine per coin; that flies two curves through CurveFlight and calls Land.
 * The routines share a counter of coins still out, and PlayRoutine calls Finish when it reaches
 * zero or a time limit passes. Finish and OnDisable are the two ways a flight ends, and _playing
 * keeps them from both completing it. Coins and burst images are kept for the next flight;
 * sparkles are destroyed.
 */
#include "presentation/coin_fly/coin_fly_effect_session.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/trail_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"
#include "meta/economy/currency_display.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/coin_fly/coin_fly_firework_bindings.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "presentation/coin_fly/coin_fly_trail_graphic.h"
#include "presentation/vfx/vfx_events.h"

namespace lexiburst {

namespace {

using engine::Vector2;
using Ease = EaseUtils::EaseType;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Eases 0 to 1 with no slope at either end; 0.25 gives about 0.156. The input is not clamped here,
// so callers clamp it first.
float Smoothstep(float x) { return x * x * (3.0f - 2.0f * x); }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 Mul(Vector2 a, float k) { return {a.x * k, a.y * k}; }
Vector2 Mid(Vector2 a, Vector2 b) { return Mul(Add(a, b), 0.5f); }

// The relative term is smaller than the value itself and cannot decide the test, so what passes is
// zero and values under eight times the smallest denormal.
bool ApproximatelyZero(float v) {
    return std::abs(v) < std::max(0.000001f * std::abs(v), 8.0f * std::numeric_limits<float>::denorm_min());
}

// The square root spreads the points evenly over the disc; the plain random value as radius would
// crowd them at the centre. A value of 0.25 gives radius 0.5.
Vector2 InsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, kTwoPi);
    const float radius = std::sqrt(engine::Random::value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

// Null passes through, so Place, SetSquare and PositionOf can take the result of a Ref's Get()
// directly, and an image that is gone turns them into no-ops.
engine::RectTransform* RectOf(engine::Graphic* graphic) { return graphic ? graphic->rectTransform() : nullptr; }

void Place(engine::Graphic* graphic, Vector2 at) {
    if (engine::RectTransform* rect = RectOf(graphic)) rect->SetAnchoredPosition(at);
}

void SetSquare(engine::Graphic* graphic, float size) {
    if (engine::RectTransform* rect = RectOf(graphic)) rect->SetSizeDelta({size, size});
}

void SetScale(engine::Graphic* graphic, engine::Vector3 scale) {
    if (graphic) graphic->sceneObject()->transform().localScale = scale;
}

void Show(engine::Graphic* graphic, bool shown) {
    if (graphic && graphic->sceneObject()->activeSelf() != shown) graphic->sceneObject()->SetActive(shown);
}

Vector2 PositionOf(engine::Graphic* graphic) {
    const engine::RectTransform* rect = RectOf(graphic);
    return rect ? rect->anchoredPosition() : Vector2{};
}

// A UI image as every part of the effect is made: centred, 64 × 64 until
// sized, never a touch target.
engine::Image* CreateImage(const std::string& name, engine::SceneObject* parent,
                           const std::shared_ptr<engine::Sprite>& sprite) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({64.0f, 64.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->sprite = sprite;
    return image;
}

// Puts the tween on unscaled time, so that slowing or pausing the game clock does not hold it
// back, and returns the same tween so the call can sit inside Keep.
template <typename T>
std::shared_ptr<T> Unscaled(std::shared_ptr<T> tween, Ease ease) {
    tween->SetUnscaledTime(true);
    tween->SetEase(EaseUtils::GetEaseFunction(ease));
    return tween;
}

void PlaySound(const std::string& soundId) {
    if (!soundId.empty()) PlaySoundCmd::Execute(soundId);
}

}  // namespace

// One curve shared by the trails of every session. It is const because a change would show in all
// of them.
const std::shared_ptr<const engine::AnimationCurve>& CoinFlyEffectSession::TrailWidthCurve() {
    static const auto curve = std::make_shared<const engine::AnimationCurve>(std::vector<engine::Keyframe>{
        {0.0f, 0.25f, -0.1461204f, -0.1461204f}, {0.9951009f, 0.021739125f, -0.4931903f, -0.4931903f}});
    return curve;
}

const std::shared_ptr<const engine::Gradient>& CoinFlyEffectSession::TrailGradient() {
    static const auto gradient = [] {
        auto g = std::make_shared<engine::Gradient>();
        // The colour keys run from pink through gold to white. The alpha keys are zero at both
        // ends and peak at 0.85, so the trail has no hard edge at either end.
        g->SetKeys({{engine::Color{1.0f, 0.32f, 0.76f, 1.0f}, 0.0f},
                    {engine::Color{1.0f, 0.72f, 0.2f, 1.0f}, 0.62f},
                    {engine::Color::white(), 1.0f}},
                   {{0.0f, 0.0f}, {0.85f, 0.45f}, {1.0f, 0.85f}, {0.0f, 1.0f}});
        return std::shared_ptr<const engine::Gradient>(g);
    }();
    return gradient;
}

// No more coins than the amount and at least one. With the default tiers, 3 gives 3 coins, 50
// gives 7 and 0 gives 1.
int CoinFlyEffectSession::CoinCountFor(const CoinFlyEffectConfig& config, int amount) {
    return std::max(1, std::min(amount, config.TierFor(amount).visualCoinCount));
}

// Hands the remainder out one each from the first coin on: 23 over 7 coins gives 4, 4, 3, 3, 3, 3,
// 3. The floor of 1 would push the sum above the amount if there were more coins than units, so
// the count should come from CoinCountFor.
std::vector<int> CoinFlyEffectSession::SplitAmount(int amount, int count) {
    count = std::max(count, 1);
    std::vector<int> values(static_cast<std::size_t>(count), amount / count);
    for (int i = 0; i < amount % count; ++i) ++values[static_cast<std::size_t>(i)];
    for (int& value : values) value = std::max(value, 1);
    return values;
}

// Gives one of the four diagonal unit vectors, pointing away from the target on both axes, so that
// coins first spring back and then fly in. A target at (300, 400) from the source gives about
// (-0.71, -0.71). A zero component counts as positive. Points that coincide are treated as if the
// target were straight above, which gives the same lower-left diagonal.
Vector2 CoinFlyEffectSession::OutwardFor(Vector2 source, Vector2 target) {
    Vector2 delta = Sub(target, source);
    Vector2 direction;
    if (delta.x * delta.x + delta.y * delta.y <= 0.001f) {
        direction = {0.0f, 1.0f};
    } else {
        const float length = Length(delta);
        direction = length < 0.00001f ? Vector2{} : Mul(delta, 1.0f / length);
    }
    constexpr float k = 0.70710677f;
    const auto away = [](float v) { return v >= 0.0f || ApproximatelyZero(v) ? -k : k; };
    return {away(direction.x), away(direction.y)};
}

void CoinFlyEffectSession::Play(CoinFlyService* owner, std::shared_ptr<CoinFlyEffectConfig> config,
                                std::shared_ptr<CoinFlyRequest> request, CurrencyDisplay* currencyDisplay,
                                Vector2 sourceLocal, Vector2 targetLocal) {
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    _owner = owner;
    _config = std::move(config);
    _request = std::move(request);
    _currencyDisplay = currencyDisplay;
    // Coins of an earlier flight still landing after its fail-safe go too.
    StopAllRoutines();
    // Leftover tweens go before the new routine starts; otherwise they would keep moving and
    // fading images that the new flight has just placed.
    KillTweens();
    DestroyEphemerals();
    HideBurst();
    // From here until Finish or OnDisable clears it, the session owes its request a completion.
    _playing = true;
    _routine = StartRoutine(PlayRoutine(sourceLocal, targetLocal));
}

// The routines stop first, so no coin can act on the display or the images while they are taken
// down. The caller hears about the end after the visuals are cleared.
void CoinFlyEffectSession::OnDisable() {
    StopAllRoutines();
    EndPresentation();
    KillTweens();
    DestroyEphemerals();
    HideCoins();
    // A flight cut short still completes for its caller, once: panels and
    // flows wait on it.
    if (_playing) {
        // Cleared before the callback runs, so a callback that leads back here cannot complete the
        // request a second time.
        _playing = false;
        auto request = std::move(_request);
        if (request && request->onComplete) {
            // Moved out and nulled on the shared request, so other holders of the request cannot
            // fire the callback again.
            auto onComplete = std::move(request->onComplete);
            request->onComplete = nullptr;
            onComplete();
        }
        if (CoinFlyService* owner = _owner.Get()) owner->Release(this);
    }
}

// The two images are made once and kept. They start transparent, and PlayBurst sets their colour.
// Taking sibling places 0 and 1 leaves the places from 2 on for the diamonds.
void CoinFlyEffectSession::EnsureGlowAndRing() {
    CoinFlyService* owner = _owner.Get();
    if (!_glowImage) {
        engine::Image* glow = CreateImage("Glow", sceneObject(), owner ? owner->GetGlowSprite() : nullptr);
        glow->sceneObject()->SetSiblingIndex(0);
        glow->color = {1.0f, 1.0f, 1.0f, 0.0f};
        _glowImage = glow;
    }
    if (!_ringImage) {
        engine::Image* ring = CreateImage("Ring", sceneObject(), owner ? owner->GetRingSprite() : nullptr);
        ring->sceneObject()->SetSiblingIndex(1);
        ring->color = {1.0f, 1.0f, 1.0f, 0.0f};
        _ringImage = ring;
    }
}

// Grows the set of coins up to the count and does not shrink it. Afterwards all coins are reset,
// including those past the count: a flight of 4 after one of 13 leaves nine of them hidden.
void CoinFlyEffectSession::EnsureCoins(int count) {
    CoinFlyService* owner = _owner.Get();
    const auto coinSprite = owner ? owner->GetCoinSprite() : nullptr;
    while (static_cast<int>(_coins.size()) < count) {
        const int index = static_cast<int>(_coins.size());
        CoinVisual coin;
        engine::Image* image = CreateImage("Coin_" + std::to_string(index), sceneObject(), coinSprite);
        if (coinSprite) {
            const engine::Rect r = coinSprite->rect;
            SetSquare(image, 64.0f);
            // The sprite's own size serves until PlayRoutine sets a base height and SetCoinSprite
            // sizes the coin by it.
            if (engine::RectTransform* rect = RectOf(image)) rect->SetSizeDelta({r.width, r.height});
        }
        image->sceneObject()->SetAsLastSibling();
        coin.image = image;
        engine::SceneObject* trailObject = engine::CreateUIObject("Trail_" + std::to_string(index), sceneObject());
        auto* trailRect = trailObject->GetComponent<engine::RectTransform>();
        trailRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        trailRect->SetPivot({0.5f, 0.5f});
        trailRect->SetSizeDelta({0.0f, 0.0f});
        auto* trail = trailObject->AddComponent<CoinFlyTrailGraphic>();
        trail->Configure(TrailWidthCurve(), TrailGradient());
        trailObject->SetSiblingIndex(TrailSiblingIndex());
        coin.trail = trail;
        _coins.push_back(std::move(coin));
        // Runs on the stored coin, so the references it fills in end up in the vector and not in a
        // local that was moved from.
        CreateFirework(_coins.back(), index);
    }
    for (CoinVisual& coin : _coins) {
        Show(coin.image.Get(), false);
        SetCoinSprite(coin, coinSprite);
        ResetFirework(coin);
        coin.trailPoints.clear();
        if (CoinFlyTrailGraphic* trail = coin.trail.Get()) trail->ClearTrail();
    }
}

engine::Routine CoinFlyEffectSession::PlayRoutine(Vector2 source, Vector2 target) {
    EnsureGlowAndRing();
    // This reference stays good across the waits because _config is replaced only in Play, which
    // stops the routines before they can resume.
    const CoinFlyEffectConfig& config = *_config;
    const int amount = _request->currencyAmount;
    const CoinFlyTierSettings tier = config.TierFor(amount);
    const int count = CoinCountFor(config, amount);
    EnsureCoins(count);
    const std::vector<int> values = SplitAmount(amount, count);

    if (CurrencyDisplay* display = _currencyDisplay.Get()) {
        // CurrentAmount is taken to include the change already, so the display first steps back to
        // the earlier figure. With 100 held now, earning 30 starts at 70 and climbs; spending 30
        // starts at 130 and falls. The floor keeps an earning larger than the balance from
        // starting below zero.
        const int current = display->CurrentAmount();
        display->BeginCoinFlyPresentation(_request->direction == CoinFlyDirection::EarnToTally
                                              ? std::max(0, current - amount)
                                              : current + amount);
        _presentationActive = true;
    }
    PlaySound(config.spawnSound);
    PlayBurst(source);

    // Shared ownership keeps the counter alive for coins that are still landing after this routine
    // has given up on them.
    auto outstanding = std::make_shared<int>(count);
    const auto coinSprite = _owner ? _owner->GetCoinSprite() : nullptr;
    for (int i = 0; i < count; ++i) {
        CoinVisual& coin = _coins[static_cast<std::size_t>(i)];
        // f runs from 0 for the first coin to 1 for the last, so later coins are larger. With the
        // default size range, four coins get heights of 62, 67.3, 72.7 and 78. The inner max
        // avoids a division by zero for a single coin, which gets f 0.
        const float f = Clamp01(static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
        coin.baseHeight = config.coinSizeRange.x + f * (config.coinSizeRange.y - config.coinSizeRange.x);
        coin.targetScale = 0.78f + 0.14f * f;
        // Has to follow the base height above, from which the coin's size is worked out.
        SetCoinSprite(coin, coinSprite);
        engine::Image* image = coin.image.Get();
        // The coins are shown at once but at zero scale; CoinRoutine scales each one up when its
        // delay is over.
        SetScale(image, engine::Vector3{0.0f, 0.0f, 0.0f});
        Place(image, source);
        if (image) image->color = engine::Color::white();
        Show(image, true);
        StartRoutine(CoinRoutine(i, source, target, tier, static_cast<float>(i) * 0.04f,
                                 values[static_cast<std::size_t>(i)], outstanding));
    }

    // Ends the wait if a coin does not report back. The limit has to stay above the last spawn
    // delay plus the flight and the landing pause: the default big tier with 10 coins takes about
    // 0.36 + 1.18 + 0.12 = 1.66 seconds, against a limit of 2.0. More coins or a longer delay step
    // eat into that margin.
    const float failSafe = tier.totalDuration + 2.0f * config.spawnScaleDuration + 0.5f;
    const double started = engine::Time::unscaledTime;
    while (*outstanding > 0 && engine::Time::unscaledTime - started < failSafe) co_await engine::NextFrame{};

    // Lets the last landing play out. Its sparkle lives 0.27 seconds, and this pause plus the 0.12
    // seconds waited in CoinRoutine comes to 0.32.
    co_await engine::WaitForSeconds{0.2f};
    Finish();
}

void CoinFlyEffectSession::Finish() {
    EndPresentation();
    // Cleared before the callback and the release, so that if either one disables this object,
    // OnDisable does not complete the request again.
    _playing = false;
    auto request = std::move(_request);
    if (request && request->onComplete) {
        auto onComplete = std::move(request->onComplete);
        request->onComplete = nullptr;
        onComplete();
    }
    DestroyEphemerals();
    KillTweens();
    HideCoins();
    // Released last, when the coins are hidden and the tweens and sparkles of this flight are
    // gone.
    if (CoinFlyService* owner = _owner.Get()) owner->Release(this);
}

// Pairs the Begin in PlayRoutine with a single End, however many times it is called. Once the flag
// is down, Land leaves the display alone, so a late coin cannot change a tally that has been
// handed back.
void CoinFlyEffectSession::EndPresentation() {
    if (!_presentationActive) return;
    _presentationActive = false;
    if (CurrencyDisplay* display = _currencyDisplay.Get()) display->EndCoinFlyPresentation();
    _currencyDisplay = nullptr;
}

// A tween that is not kept here escapes KillTweens and would go on driving its image into the next
// flight.
void CoinFlyEffectSession::Keep(std::shared_ptr<engine::Tween> tween) { _tweens.push_back(std::move(tween)); }

void CoinFlyEffectSession::PlayBurst(Vector2 source) {
    const CoinFlyEffectConfig& config = *_config;
    if (config.triggerCameraPunchOnSpawn && config.spawnCameraPunch)
        VfxEvents::TriggerCameraPunch.Raise(config.spawnCameraPunch.get());

    // Grows an image from startSize to endSize at the source while it fades out.
    const auto burst = [&](engine::Image* image, float startSize, float endSize, float duration,
                           engine::Color color, Ease fadeEase) {
        if (!image) return;
        Place(image, source);
        SetSquare(image, startSize);
        SetScale(image, engine::Vector3::one());
        image->color = color;
        Show(image, true);
        Keep(Unscaled(engine::Tweens::Size(*RectOf(image), {endSize, endSize}, duration), Ease::OutQuad));
        Keep(Unscaled(engine::Tweens::Fade(*image, 0.0f, duration), fadeEase));
    };
    burst(_glowImage.Get(), config.glowStartSize, config.glowEndSize, config.burstGlowDuration,
          {1.0f, 1.0f, 1.0f, 0.95f}, Ease::OutQuad);
    burst(_ringImage.Get(), config.ringStartSize, config.ringEndSize, config.ringBurstDuration,
          {1.0f, 0.88f, 0.36f, 0.88f}, Ease::InQuad);
    // The config can raise the number of diamonds above the built-in count but not lower it.
    const int n = std::max(config.diamondCount, DefaultDiamondCount);
    const auto diamondSprite = _owner ? _owner->GetDiamondSprite() : nullptr;
    while (static_cast<int>(_diamonds.size()) < n) {
        engine::Image* diamond =
            CreateImage("Diamond_" + std::to_string(_diamonds.size()), sceneObject(), diamondSprite);
        // The first diamond takes place 2, right after the glow and the ring. The size is read
        // before the diamond is added.
        diamond->sceneObject()->SetSiblingIndex(static_cast<int>(_diamonds.size()) + 2);
        _diamonds.emplace_back(diamond);
    }
    for (int k = 0; k < static_cast<int>(_diamonds.size()); ++k) {
        engine::Image* diamond = _diamonds[static_cast<std::size_t>(k)].Get();
        if (!diamond) continue;
        // An earlier flight with a higher count may have left extra diamonds, which stay hidden.
        if (k >= n) {
            Show(diamond, false);
            continue;
        }
        // Spaces the diamonds evenly around the source: number 2 of 8 sits a quarter turn round,
        // straight above it. Each moves out to 1.55 times its random starting radius, for example
        // from 40 to 62.
        const float angle = kTwoPi * static_cast<float>(k) / static_cast<float>(n);
        const float radius = engine::Random::Range(18.0f, 58.0f);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        Place(diamond, Add(source, Mul(direction, radius)));
        SetSquare(diamond, engine::Random::Range(10.0f, 22.0f));
        SetScale(diamond, engine::Vector3::one());
        diamond->color = {1.0f, 0.86f, 0.26f, 0.95f};
        Show(diamond, true);
        Keep(Unscaled(engine::Tweens::AnchorMove(*RectOf(diamond), Add(source, Mul(direction, radius * 1.55f)), 0.24f),
                      Ease::OutQuad));
        auto fade = engine::Tweens::Fade(*diamond, 0.0f, 0.28f);
        fade->SetUnscaledTime(true);
        Keep(fade);
    }
}

// Takes one coin from spawn to landing: it appears near the source, swings away from the target on
// a first curve, flies in on a second, lands, and counts itself off.
engine::Routine CoinFlyEffectSession::CoinRoutine(int index, Vector2 source, Vector2 target, CoinFlyTierSettings tier,
                                                  float spawnDelay, int value, std::shared_ptr<int> outstanding) {
    if (spawnDelay > 0.0f) co_await engine::WaitForSeconds{spawnDelay};
    const CoinFlyEffectConfig& config = *_config;
    // Held across the waits below, so _coins must not grow during a flight; EnsureCoins does the
    // growing before the first coin starts.
    CoinVisual& coin = _coins[static_cast<std::size_t>(index)];
    coin.trailPoints.clear();
    if (CoinFlyTrailGraphic* trail = coin.trail.Get()) trail->ClearTrail();
    ResetFirework(coin);
    const Vector2 p0 = Add(source, Mul(InsideUnitCircle(), config.scatterRadius));
    Place(coin.image.Get(), p0);
    FollowFirework(coin);
    if (engine::Image* image = coin.image.Get())
        Keep(Unscaled(engine::Tweens::Scale(image->sceneObject()->transform(), coin.targetScale,
                                            config.spawnScaleDuration),
                      Ease::OutCubic));

    // The breakout takes its share of the total time and the final flight takes the rest, but no
    // less than 0.24 seconds. The default small tier splits 0.82 into about 0.28 and 0.54.
    const float breakoutTime = tier.totalDuration * config.breakoutRatio;
    const float finalTime = std::max(0.24f, tier.totalDuration - breakoutTime);
    const Vector2 delta = Sub(target, source);
    Vector2 direction;
    // Points that nearly coincide give no usable direction, so straight up is used instead.
    if (delta.x * delta.x + delta.y * delta.y <= 0.001f) {
        direction = {0.0f, 1.0f};
    } else {
        const float length = Length(delta);
        direction = length < 0.00001f ? Vector2{} : Mul(delta, 1.0f / length);
    }
    const float distance = Length(delta);
    const Vector2 outward = OutwardFor(source, target);
    // The direction turned a quarter turn to the left; straight up gives (-1, 0). It carries the
    // random sideways spread of the breakout points.
    const Vector2 side{-direction.y, direction.x};
    // The swing is capped at 45% of the distance, so that a short flight does not spring back too
    // far: over 200 units the small tier's 120 becomes 90.
    const Vector2 breakout = Add(Add(p0, Mul(outward, std::min(tier.breakoutDistance, 0.45f * distance))),
                                 Mul(side, engine::Random::Range(-26.0f, 26.0f)));
    // The control point lies beyond the halfway mark in the same outward direction, capped at a
    // quarter of the distance, which bends the path.
    const Vector2 c1 = Add(Mid(p0, breakout), Mul(outward, std::min(tier.breakoutDistance, 0.25f * distance)));
    co_await CurveFlight(index, p0, c1, breakout, breakoutTime, false);

    PlaySound(config.flightSound);
    // The random sideways shift gives the coins different paths, and the tier's arc height lifts
    // the middle of the curve. Starting from the breakout point joins it to the first curve
    // without a jump.
    const Vector2 c2 = Add(Mid(breakout, target), {engine::Random::Range(-24.0f, 24.0f), tier.finalArcHeight});
    co_await CurveFlight(index, breakout, c2, target, finalTime, true);

    Land(index, target, value);
    // Leaves the landed coin in view for a moment before it is cleared and hidden.
    co_await engine::WaitForSeconds{0.12f};
    ResetFirework(coin);
    coin.trailPoints.clear();
    if (CoinFlyTrailGraphic* trail = coin.trail.Get()) trail->ClearTrail();
    Show(coin.image.Get(), false);
    // Has to be the last step: at zero PlayRoutine moves on to Finish.
    --*outstanding;
}

void CoinFlyEffectSession::Land(int index, Vector2 target, int value) {
    const CoinFlyEffectConfig& config = *_config;
    CoinVisual& coin = _coins[static_cast<std::size_t>(index)];
    // Sets the full target scale again, so the arrival pulse below starts from there and not from
    // the shrunken size at the end of the flight.
    ShowFront(coin);
    FireworkLanding(coin);
    if (engine::Image* image = coin.image.Get()) {
        engine::Transform& transform = image->sceneObject()->transform();
        // With the defaults, a target scale of 0.78 lands at about 0.44 and the pulse peaks at
        // about 0.52. The sequence plays the rise and the fall one after the other, each in half
        // the pulse time.
        const float landed = coin.targetScale * config.arrivalScaleMultiplier;
        const float half = config.arrivalPulseDuration / 2.0f;
        auto sequence = engine::Tweens::Sequence();
        sequence->Append(Unscaled(engine::Tweens::Scale(transform, landed * (1.0f + config.arrivalPulseScale), half),
                                  Ease::OutQuad));
        sequence->Append(Unscaled(engine::Tweens::Scale(transform, landed, half), Ease::InQuad));
        sequence->SetUnscaledTime(true);
        Keep(sequence);
    }
    SpawnSparkle(target, engine::Random::Range(config.sparkleMinSize, config.sparkleMaxSize), 0.22f);
    PlaySound(config.landSound);
    // A coin that lands after the presentation has ended must not touch the display any more.
    if (CurrencyDisplay* display = _currencyDisplay.Get(); display && _presentationActive) {
        display->AdjustCoinFlyPresentation(_request && _request->direction == CoinFlyDirection::SpendFromTally ? -value
                                                                                                                : value);
        display->PlayCoinArrivalPulse();
    }
    // The request has been moved away once the flight has ended, so a late coin reports nothing.
    if (_request && _request->onCoinArrived) _request->onCoinArrived(value);
}

// Moves a coin along the quadratic Bezier curve from a to e, with c as control point, on unscaled
// time. withTrail marks the final approach and switches on the firework, the trail, the shrinking
// and the turn to the front; without it the firework merely follows and the trail stays empty.
engine::Routine CoinFlyEffectSession::CurveFlight(int index, Vector2 a, Vector2 c, Vector2 e, float duration,
                                                  bool withTrail) {
    const CoinFlyEffectConfig& config = *_config;
    CoinVisual& coin = _coins[static_cast<std::size_t>(index)];
    float elapsed = 0.0f;
    Vector2 previous = a;
    float streakTimer = 0.0f;
    const float spinPhase = engine::Random::Range(0.0f, kTwoPi);
    while (elapsed < duration) {
        const float dt = engine::Time::unscaledDeltaTime;
        elapsed += dt;
        // Clamping makes the last step land on e even when a long frame overshoots. At t 0.5 the
        // points a, c and e weigh 0.25, 0.5 and 0.25.
        const float t = Clamp01(elapsed / std::max(duration, 0.001f));
        const float u = 1.0f - t;
        const Vector2 position = Add(Add(Mul(a, u * u), Mul(c, 2.0f * u * t)), Mul(e, t * t));
        Place(coin.image.Get(), position);
        float settle = 0.0f;
        float k = 1.0f;
        if (withTrail) {
            // Settling fills the last part of the flight: with a duration of 0.78 and the default
            // 0.12 it starts at 0.66. A settle time longer than the flight starts at once.
            const float s = std::max(0.0f, duration - config.frontSettleDuration);
            if (config.frontSettleDuration > 0.0f && elapsed >= s)
                settle = duration == s ? 0.0f : Clamp01((elapsed - s) / (duration - s));
            const float startShrink = config.arrivalScaleDownStartNormalized;
            // From the start mark on, the scale eases from 1 down to arrivalScaleMultiplier. With
            // the defaults, t 0.9 is halfway through and gives 0.78. A mark of 1 would divide by
            // zero, hence the second test.
            if (t >= startShrink && startShrink < 1.0f)
                k = 1.0f + (config.arrivalScaleMultiplier - 1.0f) *
                               Smoothstep(Clamp01((t - startShrink) / (1.0f - startShrink)));
        }
        ApplySpin(coin, spinPhase + elapsed * config.flipSpeed, settle, k * coin.targetScale);
        if (withTrail) {
            FireworkFlight(coin);
            streakTimer += dt;
            const Vector2 movement = Sub(position, previous);
            // Limits how often the trail is rebuilt and skips frames in which the coin hardly
            // moved.
            if (streakTimer >= 0.016f && Length(movement) > 1.0f) {
                streakTimer = 0.0f;
                UpdateTrail(coin, position, movement);
            }
        } else {
            FollowFirework(coin);
            if (CoinFlyTrailGraphic* trail = coin.trail.Get()) trail->ClearTrail();
        }
        previous = position;
        co_await engine::NextFrame{};
    }
    // Covers a duration of zero too, for which the loop does not run.
    Place(coin.image.Get(), e);
    if (withTrail) {
        FireworkFlight(coin);
        UpdateTrail(coin, e, Sub(e, previous));
    }
}

// Keeps the height at baseHeight and lets the width follow the sprite, so flipbook frames of
// different widths do not change the coin's height: a 32 by 64 sprite at base height 70 becomes 35
// by 70. Without a positive base height just the sprite changes.
void CoinFlyEffectSession::SetCoinSprite(CoinVisual& coin, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = coin.image.Get();
    if (!image) return;
    image->sprite = sprite;
    if (coin.baseHeight <= 0.0f) return;
    float aspect = 1.0f;
    if (sprite && sprite->rect.height > 0.001f) aspect = sprite->rect.width / sprite->rect.height;
    if (engine::RectTransform* rect = RectOf(image)) rect->SetSizeDelta({coin.baseHeight * aspect, coin.baseHeight});
}

// With two or more flipbook sprites the phase counts frames; otherwise it is an angle in radians,
// and the turn is imitated by squeezing the one coin sprite sideways. A scale of zero or less
// falls back to the coin's target scale.
void CoinFlyEffectSession::ApplySpin(CoinVisual& coin, float phase, float settle, float scale) {
    engine::Image* image = coin.image.Get();
    if (!image) return;
    if (scale <= 0.0f) scale = coin.targetScale;
    const auto flipbook = _owner ? _owner->GetCoinFlipbookSprites() : std::vector<std::shared_ptr<engine::Sprite>>{};
    if (flipbook.size() > 1) {
        const int frames = static_cast<int>(flipbook.size());
        // Phase 13.7 with 8 frames shows frame 5.
        int frame = static_cast<int>(std::abs(std::floor(phase))) % frames;
        if (settle > 0.0f) {
            const float x = Smoothstep(Clamp01(settle));
            // Settling runs forward to the end of the cycle, which the modulo below wraps to frame
            // 0, the front. Frame 5 of 8 at settle 0.5 is pulled to 6.5 and shown as 6; at settle
            // 1 it reaches 8 and shows 0. A coin already on frame 0 stays there.
            const float goal = frame != 0 ? static_cast<float>(frames) : 0.0f;
            const float pulled = static_cast<float>(frame) + (goal - static_cast<float>(frame)) * x;
            frame = static_cast<int>(std::nearbyint(pulled)) % frames;  // halves to even
        }
        SetCoinSprite(coin, flipbook[static_cast<std::size_t>(frame)]);
        SetScale(image, {scale, scale, scale});
        return;
    }
    SetCoinSprite(coin, _owner ? _owner->GetCoinSprite() : image->sprite);
    // The smallest share of the width, so that an edge-on coin does not vanish. With the default
    // 0.18, a cosine of 0 gives 0.18 and one of 0.5 gives 0.59.
    const float w = _config->minFlipWidthScale;
    SetScale(image, {scale * (w + std::min(std::abs(std::cos(phase)), 1.0f) * (1.0f - w)), scale, 1.0f});
}

// The first flipbook sprite counts as the front, with the single coin sprite as the fallback.
// Setting all three axes also undoes the sideways squeeze of ApplySpin.
void CoinFlyEffectSession::ShowFront(CoinVisual& coin) {
    const auto flipbook = _owner ? _owner->GetCoinFlipbookSprites() : std::vector<std::shared_ptr<engine::Sprite>>{};
    SetCoinSprite(coin, !flipbook.empty() ? flipbook.front() : (_owner ? _owner->GetCoinSprite() : nullptr));
    SetScale(coin.image.Get(), {coin.targetScale, coin.targetScale, coin.targetScale});
}

// The place right after the glow, the ring and the diamonds, which is 10 with eight diamonds,
// capped at the last child.
int CoinFlyEffectSession::TrailSiblingIndex() const {
    return std::min(sceneObject()->childCount() - 1, static_cast<int>(_diamonds.size()) + 2);
}

void CoinFlyEffectSession::UpdateTrail(CoinVisual& coin, Vector2 position, Vector2 movement) {
    const CoinFlyEffectConfig& config = *_config;
    const double now = engine::Time::unscaledTime;
    // A step of at least trailPointSpacing adds a point, while a shorter one moves the last point
    // along. Either way the newest point is at the coin.
    if (coin.trailPoints.empty() || Length(Sub(coin.trailPoints.back().position, position)) >= config.trailPointSpacing)
        coin.trailPoints.push_back({position, now});
    else
        coin.trailPoints.back() = {position, now};
    // Points are stored in time order, so the old ones are at the front. The newest is kept
    // whatever its age.
    while (coin.trailPoints.size() >= 2 && now - coin.trailPoints.front().time > config.streakLifetime)
        coin.trailPoints.erase(coin.trailPoints.begin());
    CoinFlyTrailGraphic* trail = coin.trail.Get();
    if (!trail) return;
    // On a session's first flight the trails are created before the diamonds, so their place has
    // to be set again now that the diamonds exist.
    trail->sceneObject()->SetSiblingIndex(TrailSiblingIndex());
    // Faster coins get wider trails, up to 1800 units a second. A move of 10 units in a 0.01
    // second frame is 1000 a second, which gives a factor of 1.15 in a range from 0.9 to 1.35.
    const float speed = Length(movement) / std::max(engine::Time::unscaledDeltaTime, 0.001f);
    const float u = Clamp01(speed / 1800.0f);
    const float width =
        (0.9f + 0.45f * u) * config.streakThickness * config.trailWidthMultiplier * TrailWidthBoost;
    std::vector<Vector2> points;
    points.reserve(coin.trailPoints.size());
    for (const TrailPoint& point : coin.trailPoints) points.push_back(point.position);
    trail->SetTrail(points, width);
}

// Adds a short-lived image near the landing point that grows from 80% to full size while its
// canvas group fades out.
void CoinFlyEffectSession::SpawnSparkle(Vector2 at, float size, float lifetime) {
    engine::Image* sparkle = CreateImage("Sparkle_" + std::to_string(_ephemeralParticles.size()), sceneObject(),
                                         _owner ? _owner->GetDiamondSprite() : nullptr);
    sparkle->color = {1.0f, 0.72f, 0.88f, 1.0f};
    Place(sparkle, Add(at, Mul(InsideUnitCircle(), 8.0f)));
    SetSquare(sparkle, 0.8f * size);
    sparkle->sceneObject()->SetSiblingIndex(TrailSiblingIndex());
    auto* group = sparkle->sceneObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 1.0f;
    group->blocksRaycasts = false;
    auto fade = engine::Tweens::Fade(*group, 0.0f, lifetime);
    fade->SetUnscaledTime(true);
    Keep(fade);
    auto grow = engine::Tweens::Size(*RectOf(sparkle), {size, size}, lifetime);
    grow->SetUnscaledTime(true);
    Keep(grow);
    engine::SceneObject* object = sparkle->sceneObject();
    _ephemeralParticles.emplace_back(object);
    // This tween animates nothing and serves as a timer that removes the object shortly after the
    // fade ends.
    auto expiry = engine::Tweens::Virtual(0.0f, 1.0f, lifetime + 0.05f, [](float) {});
    expiry->SetUnscaledTime(true);
    // Holds a Ref and not a pointer, because the object may be destroyed by other means before the
    // timer fires.
    expiry->OnComplete([ref = engine::Ref<engine::SceneObject>(object)] {
        if (engine::SceneObject* live = ref.Get()) engine::Destroy(live);
    });
    Keep(expiry);
}

// Finished tweens stay listed until this runs, so the list grows over a flight and is emptied
// between flights.
void CoinFlyEffectSession::KillTweens() {
    for (const auto& tween : _tweens)
        if (tween) tween->Kill();
    _tweens.clear();
}

void CoinFlyEffectSession::DestroyEphemerals() {
    for (const auto& ref : _ephemeralParticles)
        if (engine::SceneObject* object = ref.Get()) engine::Destroy(object);
    _ephemeralParticles.clear();
}

void CoinFlyEffectSession::HideCoins() {
    for (CoinVisual& coin : _coins) {
        ResetFirework(coin);
        coin.trailPoints.clear();
        if (CoinFlyTrailGraphic* trail = coin.trail.Get()) trail->ClearTrail();
        Show(coin.image.Get(), false);
    }
}

// Besides hiding the images, this takes the sprites from the current owner again, because the
// images outlive a flight and would otherwise keep the ones they were made with.
void CoinFlyEffectSession::HideBurst() {
    if (engine::Image* glow = _glowImage.Get()) {
        Show(glow, false);
        if (_owner) glow->sprite = _owner->GetGlowSprite();
    }
    if (engine::Image* ring = _ringImage.Get()) {
        Show(ring, false);
        if (_owner) ring->sprite = _owner->GetRingSprite();
    }
    for (const auto& diamond : _diamonds) Show(diamond.Get(), false);
}

void CoinFlyEffectSession::CreateFirework(CoinVisual& coin, int index) {
    CoinFlyService* owner = _owner.Get();
    // The firework is optional. Without an instance the coin's root stays empty, and the other
    // firework methods return on that check.
    if (!_config || !_config->fireworkEffectPrefab || !owner) return;
    engine::SceneObject* instance = engine::Instantiate(*_config->fireworkEffectPrefab, owner->GetParticleHost());
    if (!instance) return;
    instance->SetName("CoinFlyFirework_" + std::to_string(index));
    // Switches off the behaviours on the instance's root, leaving the session to drive the effect.
    for (engine::Behaviour* behaviour : instance->GetComponents<engine::Behaviour>()) behaviour->SetEnabled(false);
    // Stored before the bindings are checked, so that an instance without bindings can still be
    // hidden by ResetFirework.
    coin.fireworkRoot = instance;
    auto* bindings = instance->GetComponent<CoinFlyFireworkBindings>();
    if (!bindings) {
        engine::Log::Warning("[CoinFly] " + instance->name() + " is missing CoinFlyFireworkBindings.");
        return;
    }
    coin.fireworkFlightRoot = bindings->flightRoot();
    coin.fireworkLandingRoot = bindings->landingRoot();
    coin.fireworkTrailMotesRoot = bindings->trailMotesRoot();
    if (engine::SceneObject* motes = bindings->trailMotesRoot();
        motes && _config->fireworkTrailMotesMaterialOverride)
        if (auto* renderer = motes->GetComponent<engine::ParticleSystemRenderer>())
            renderer->sharedMaterial = _config->fireworkTrailMotesMaterialOverride;
    // The systems are looked up once and kept, as FireworkFlight goes through them in each frame.
    // Passing true takes in inactive objects as well.
    if (engine::SceneObject* flight = bindings->flightRoot())
        for (auto* system : flight->GetComponentsInChildren<engine::ParticleSystem>(true))
            coin.fireworkFlightSystems.emplace_back(system);
    if (engine::SceneObject* landing = bindings->landingRoot())
        for (auto* system : landing->GetComponentsInChildren<engine::ParticleSystem>(true))
            coin.fireworkLandingSystems.emplace_back(system);
    for (auto* trail : instance->GetComponentsInChildren<engine::TrailRenderer>(true))
        coin.fireworkTrails.emplace_back(trail);
    // The roots come from the bindings; the config's paths serve just as text for this warning.
    if (!bindings->flightRoot() || !bindings->landingRoot())
        engine::Log::Warning("[CoinFly] Could not find firework paths '" + _config->fireworkFlightPath + "' or '" +
                             _config->fireworkLandingPath + "' in " + _config->fireworkEffectPrefab->name + ".");
}

// Returns the firework to its state before take-off: flight part on, landing part off, root
// inactive. Particles and trails are cleared as well, so that the next activation does not show
// remains at the old position.
void CoinFlyEffectSession::ResetFirework(CoinVisual& coin) {
    engine::SceneObject* root = coin.fireworkRoot.Get();
    if (!root) return;
    if (engine::SceneObject* flight = coin.fireworkFlightRoot.Get()) flight->SetActive(true);
    if (engine::SceneObject* landing = coin.fireworkLandingRoot.Get()) landing->SetActive(false);
    for (auto* list : {&coin.fireworkFlightSystems, &coin.fireworkLandingSystems})
        for (const auto& ref : *list)
            if (engine::ParticleSystem* system = ref.Get()) {
                system->Stop();
                system->Clear();
            }
    for (const auto& ref : coin.fireworkTrails)
        if (engine::TrailRenderer* trail = ref.Get()) {
            trail->emitting = false;
            trail->Clear();
        }
    coin.fireworkTrailStarted = false;
    root->SetActive(false);
}

void CoinFlyEffectSession::FollowFirework(CoinVisual& coin) {
    engine::SceneObject* root = coin.fireworkRoot.Get();
    CoinFlyService* owner = _owner.Get();
    if (!root || !owner) return;
    // The firework hangs under the owner's particle host and not under this session, so the coin's
    // overlay position has to be converted to world space.
    root->transform().SetPosition(owner->ConvertOverlayLocalToWorld(PositionOf(coin.image.Get())));
}

// Runs in each frame of the final approach, so its steps have to bear repeating: particle systems
// start only when they are not playing, and trails start once per flight.
void CoinFlyEffectSession::FireworkFlight(CoinVisual& coin) {
    engine::SceneObject* root = coin.fireworkRoot.Get();
    if (!root) return;
    FollowFirework(coin);
    root->transform().localScale = engine::Vector3::one() * _config->fireworkFlightScale;
    if (engine::SceneObject* motes = coin.fireworkTrailMotesRoot.Get())
        motes->transform().localScale = engine::Vector3::one() * _config->fireworkTrailMotesBoostScale;
    if (!root->activeSelf()) root->SetActive(true);
    if (engine::SceneObject* flight = coin.fireworkFlightRoot.Get()) flight->SetActive(true);
    if (engine::SceneObject* landing = coin.fireworkLandingRoot.Get()) landing->SetActive(false);
    for (const auto& ref : coin.fireworkFlightSystems)
        if (engine::ParticleSystem* system = ref.Get(); system && !system->isPlaying()) {
            system->Clear();
            system->Play();
        }
    if (!coin.fireworkTrailStarted) {
        coin.fireworkTrailStarted = true;
        for (const auto& ref : coin.fireworkTrails)
            if (engine::TrailRenderer* trail = ref.Get()) {
                // Cleared after the root has moved to the coin; otherwise the trail could stretch
                // from where the root stood before.
                trail->Clear();
                trail->emitting = true;
            }
    }
}

// Switches the firework from its flight part to its landing part at the coin's final position and
// starts the landing particles from empty.
void CoinFlyEffectSession::FireworkLanding(CoinVisual& coin) {
    engine::SceneObject* root = coin.fireworkRoot.Get();
    if (!root) return;
    FollowFirework(coin);
    root->transform().localScale = engine::Vector3::one() * _config->fireworkLandingScale;
    if (engine::SceneObject* motes = coin.fireworkTrailMotesRoot.Get())
        motes->transform().localScale = engine::Vector3::one() * _config->fireworkTrailMotesBoostScale;
    if (engine::SceneObject* flight = coin.fireworkFlightRoot.Get()) flight->SetActive(false);
    if (engine::SceneObject* landing = coin.fireworkLandingRoot.Get()) landing->SetActive(true);
    // Stops new trail points but does not clear the old ones, so the tail can fade out.
    for (const auto& ref : coin.fireworkTrails)
        if (engine::TrailRenderer* trail = ref.Get()) trail->emitting = false;
    for (const auto& ref : coin.fireworkLandingSystems)
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Clear();
            system->Play();
        }
    // Shrinks the root to 60% of the landing scale, by default from 0.42 to about 0.25.
    // FireworkFlight sets the scale again on the next flight.
    Keep(Unscaled(engine::Tweens::Scale(root->transform(), 0.6f * _config->fireworkLandingScale,
                                        _config->fireworkLandingScaleDuration),
                  Ease::OutQuad));
}

}  // namespace lexiburst
