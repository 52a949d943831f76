/*
 * Plays coin flights between a currency's HUD display and another point on screen. Play filters
 * out requests that cannot fly and creates the service when there is none; PlayRequest puts the
 * work off by a frame while the overlay's layout is not settled. Resolve then turns both ends into
 * points local to the overlay and hands them to a session, pooled or newly made, which comes back
 * through Release. The configuration is held statically, so it can be set before the service
 * exists.
 */
#include "presentation/coin_fly/coin_fly_service.h"

#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "meta/economy/currency_display.h"
#include "meta/economy/economy_constants.h"
#include "presentation/coin_fly/coin_fly_effect_session.h"
#include "presentation/coin_fly/coin_fly_sprite_factory.h"

namespace lexiburst {

namespace {

// Below this size the overlay has not been laid out yet.
constexpr float kSmallestOverlay = 10.0f;

void Complete(const std::shared_ptr<CoinFlyRequest>& request) {
    if (request && request->onComplete) {
        // Taken out first, so no later path can call it a second time.
        auto onComplete = std::move(request->onComplete);
        // A moved-from std::function has an unspecified value, so it is emptied by hand. A second
        // Complete then finds nothing to call, even when it comes from inside the callback.
        request->onComplete = nullptr;
        onComplete();
    }
}

// Sets just the end away from the tally. The other anchor stays empty, and Resolve puts the
// display's icon in its place.
std::shared_ptr<CoinFlyRequest> TallyRequest(engine::RectTransform* anchor, bool toTally, int amount,
                                             std::function<void()> onComplete) {
    auto request = std::make_shared<CoinFlyRequest>();
    (toTally ? request->sourceAnchor : request->targetAnchor) = anchor;
    request->currencyAmount = amount;
    request->currencyId = EconomyConstants::Currency_Coin;
    request->direction = toTally ? CoinFlyDirection::EarnToTally : CoinFlyDirection::SpendFromTally;
    request->onComplete = std::move(onComplete);
    return request;
}

}  // namespace

void CoinFlyService::Configure(std::shared_ptr<CoinFlyEffectConfig> config) {
    _configuredConfig = std::move(config);
    if (CoinFlyService* service = _instance.Get()) service->ApplyConfig(_configuredConfig);
}

void CoinFlyService::Play(std::shared_ptr<CoinFlyRequest> request) {
    if (!request) return;
    // Nothing to show for zero or less: the callback runs before Play returns, and no service is
    // created for it.
    if (request->currencyAmount <= 0) {
        Complete(request);
        return;
    }
    if (!_configuredConfig) {
        engine::Log::Error(MissingConfigError);
        Complete(request);
        return;
    }
    EnsureService()->PlayRequest(std::move(request));
}

void CoinFlyService::PlayToCurrencyTally(engine::RectTransform* sourceAnchor, int currencyAmount,
                                         std::function<void()> onComplete) {
    Play(TallyRequest(sourceAnchor, true, currencyAmount, std::move(onComplete)));
}

void CoinFlyService::PlayFromCurrencyTally(engine::RectTransform* targetAnchor, int currencyAmount,
                                           std::function<void()> onComplete) {
    Play(TallyRequest(targetAnchor, false, currencyAmount, std::move(onComplete)));
}

// _instance is set in Awake, not here, so a service component added in another way is found as
// well.
CoinFlyService* CoinFlyService::EnsureService() {
    if (CoinFlyService* service = _instance.Get()) return service;
    engine::SceneObject* object = engine::SceneObject::Create("CoinFlyService");
    engine::SceneManager::DontDestroyOnLoad(object);
    return object->AddComponent<CoinFlyService>();
}

void CoinFlyService::Awake() {
    _instance = this;
    EnsureOverlayReady();
    engine::SceneObject* host = engine::SceneObject::Create("CoinFlyWorldVfx", sceneObject());
    _particleHost = host;
    // The service outlives the scene, but the layout has to be settled anew, so the next flight
    // goes through PlayAfterLayout again.
    _sceneChanged = engine::SceneManager::activeSceneChanged.Add([this](const std::string&, engine::Scene&) {
        _hasResolvedInitialLayout = false;
        EnsureOverlayReady();
    });
}

void CoinFlyService::OnDestroy() {
    // The handler holds a bare this, so it has to go before the object does.
    _sceneChanged.Reset();
    if (_instance.Get() == this) _instance = nullptr;
}

// Can be called repeatedly: it adds what is missing and reuses the rest. Awake, a scene change and
// each PlayRequest go through it.
void CoinFlyService::EnsureOverlayReady() {
    engine::SceneObject* object = sceneObject();
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = object->AddComponent<engine::Canvas>();
        // Sized in the game's reference units, like the HUD it flies to, so
        // coins keep their size against it in any window.
        engine::ReferenceResolution::Apply(*object->AddComponent<engine::CanvasScaler>());
    }
    // Has to be stored before ApplyConfig runs below, which writes the render mode and sorting
    // order through this reference.
    _overlayCanvas = canvas;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    // A root canvas is fitted over the whole screen by the engine; under
    // another rectangle the overlay is stretched over it.
    if (object->parent()) {
        // Anchors in opposite corners with zero offsets give the parent's own size: under a parent
        // of 800 by 600 the overlay is 800 by 600.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    _overlayRect = rect;
    ApplyConfig(_configuredConfig);
}

void CoinFlyService::ApplyConfig(std::shared_ptr<CoinFlyEffectConfig> config) {
    _config = std::move(config);
    if (engine::Canvas* canvas = _overlayCanvas.Get()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        canvas->overrideSorting = true;
        if (_config) canvas->sortingOrder = _config->overlaySortingOrder;
    }
}

void CoinFlyService::PlayRequest(std::shared_ptr<CoinFlyRequest> request) {
    EnsureOverlayReady();
    engine::RectTransform* overlay = _overlayRect.Get();
    // One short side is enough: 1920 by 8 counts as not laid out.
    const bool tiny = !overlay || overlay->rect().width < kSmallestOverlay || overlay->rect().height < kSmallestOverlay;
    if (!_hasResolvedInitialLayout || tiny) {
        StartRoutine(PlayAfterLayout(std::move(request)));
        return;
    }
    Resolve(request);
}

// Takes the request by value, so that the coroutine keeps it alive across the wait; a reference
// could dangle by the time Resolve runs.
engine::Routine CoinFlyService::PlayAfterLayout(std::shared_ptr<CoinFlyRequest> request) {
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::NextFrame{};
    // Layout may have changed during the frame, and Resolve reads positions straight away, so it
    // is brought up to date again. Requests made before the flag is set each wait in a routine of
    // their own.
    engine::Canvas::ForceUpdateCanvases();
    _hasResolvedInitialLayout = true;
    Resolve(request);
}

void CoinFlyService::Resolve(const std::shared_ptr<CoinFlyRequest>& request) {
    CurrencyDisplay* display = nullptr;
    const std::string& id = request->currencyId.empty() && _config ? _config->currencyId : request->currencyId;
    // The display is needed even when both ends are given as screen positions, because the session
    // receives it too.
    if (!CurrencyDisplay::TryGetDisplay(id, display)) {
        Complete(request);
        return;
    }
    engine::RectTransform* source = request->sourceAnchor ? request->sourceAnchor.Get() : display->IconRectTransform();
    engine::RectTransform* target = request->targetAnchor ? request->targetAnchor.Get() : display->IconRectTransform();
    engine::Vector2 sourceLocal, targetLocal;
    if (!ResolveEnd(source, request->hasSourceScreenPosition, request->sourceScreenPosition, sourceLocal) ||
        !ResolveEnd(target, request->hasTargetScreenPosition, request->targetScreenPosition, targetLocal)) {
        Complete(request);
        return;
    }
    GetSession()->Play(this, _config, request, display, sourceLocal, targetLocal);
}

// An anchor's centre goes from its own space to the world, to the screen and into the overlay's
// space. A given screen position skips the first steps, and the anchor may then be null.
bool CoinFlyService::ResolveEnd(engine::RectTransform* anchor, bool hasScreenPosition, engine::Vector2 screenPosition,
                                engine::Vector2& local) const {
    const engine::RectTransform* overlay = _overlayRect.Get();
    if (!overlay) return false;
    engine::Vector2 screen = screenPosition;
    if (!hasScreenPosition) {
        if (!anchor || !anchor->IsAlive() || !anchor->sceneObject()) return false;
        // The centre, not the transform's position, which is the pivot: with the pivot on the left
        // edge of a rectangle 100 wide, the centre lies at x = 50.
        const engine::Vector2 center = anchor->rect().center();
        const engine::Vector3 world = anchor->sceneObject()->transform().TransformPoint({center.x, center.y, 0.0f});
        const engine::Canvas* canvas = engine::CanvasOf(anchor->sceneObject());
        const engine::Camera* camera = canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay
                                           ? canvas->worldCamera.Get()
                                           : nullptr;
        screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    }
    // The overlay canvas is in ScreenSpaceOverlay mode, so no camera takes part in the conversion.
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*overlay, screen, nullptr, local);
}

CoinFlyEffectSession* CoinFlyService::GetSession() {
    CoinFlyEffectSession* session = nullptr;
    // Pooled sessions may have been destroyed meanwhile; such entries come back null and are
    // dropped until a live one turns up.
    while (!session && !_pool.empty()) {
        session = _pool.back().Get();
        _pool.pop_back();
    }
    if (!session) {
        const std::size_t number = _pool.size() + _activeSessions.size();
        engine::SceneObject* object =
            engine::CreateUIObject("CoinFlyEffect_" + std::to_string(number), _overlayRect->sceneObject());
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        session = object->AddComponent<CoinFlyEffectSession>();
    }
    _activeSessions.emplace_back(session);
    return session;
}

void CoinFlyService::Release(CoinFlyEffectSession* session) {
    if (!session) return;
    // Done before the check for life, so a destroyed session leaves the list as well, along with
    // other dead entries.
    std::erase_if(_activeSessions, [session](const auto& ref) { return !ref || ref.Get() == session; });
    if (!session->IsAlive()) return;
    engine::SceneObject* object = session->sceneObject();
    if (engine::RectTransform* overlay = _overlayRect.Get(); overlay && object->parent() != overlay->sceneObject())
        object->SetParent(overlay->sceneObject(), false);
    // A second release of the same session must not add it twice, or two flights could be given
    // the same one.
    for (const auto& idle : _pool)
        if (idle.Get() == session) return;
    if (object->activeSelf()) object->SetActive(false);
    _pool.emplace_back(session);
}

std::vector<std::shared_ptr<engine::Sprite>> CoinFlyService::GetCoinFlipbookSprites() const {
    if (_config && !_config->coinFlipbookSprites.empty()) return _config->coinFlipbookSprites;
    return {};
}

// Tries the first flipbook frame, then the sprite the HUD shows for the currency, then the
// generated one. A null first frame counts as no flipbook.
std::shared_ptr<engine::Sprite> CoinFlyService::GetCoinSprite() {
    const auto flipbook = GetCoinFlipbookSprites();
    if (!flipbook.empty() && flipbook.front()) return flipbook.front();
    CurrencyDisplay* display = nullptr;
    if (CurrencyDisplay::TryGetDisplay(_config ? _config->currencyId : std::string(), display))
        if (engine::Image* icon = display->Icon(); icon && icon->sprite) return icon->sprite;
    return GetCircleSprite();
}

std::shared_ptr<engine::Sprite> CoinFlyService::GetGlowSprite() {
    if (_config && _config->glowSprite) return _config->glowSprite;
    return GetCircleSprite();
}

// Built on first use and kept, so later flights share the one texture; the ring and the diamond
// work the same way.
std::shared_ptr<engine::Sprite> CoinFlyService::GetCircleSprite() {
    if (!_circleSprite) _circleSprite = CoinFlySpriteFactory::CreateCircleSprite("CoinFly_Circle", 64, 1.0f);
    return _circleSprite;
}

std::shared_ptr<engine::Sprite> CoinFlyService::GetRingSprite() {
    if (!_ringSprite) _ringSprite = CoinFlySpriteFactory::CreateRingSprite("CoinFly_Ring", 64, 0.2f);
    return _ringSprite;
}

std::shared_ptr<engine::Sprite> CoinFlyService::GetDiamondSprite() {
    if (!_diamondSprite) _diamondSprite = CoinFlySpriteFactory::CreateDiamondSprite("CoinFly_Diamond", 48);
    return _diamondSprite;
}

// Goes through the screen: overlay point to screen without a camera, then into the world through
// the main camera. Lacking that camera or the overlay, the point comes back in overlay units.
engine::Vector3 CoinFlyService::ConvertOverlayLocalToWorld(engine::Vector2 point) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* overlay = _overlayRect.Get();
    if (!camera || !overlay) return {point.x, point.y, 0.0f};
    const engine::Vector3 world = overlay->sceneObject()->transform().TransformPoint({point.x, point.y, 0.0f});
    return engine::RectTransformUtility::ScreenPointToCameraWorld(
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, world), *camera);
}

}  // namespace lexiburst
