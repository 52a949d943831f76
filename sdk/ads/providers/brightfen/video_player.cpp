/*
 * Shows one ad at a time by instantiating the canvas template, passing it the clip and turning its
 * events into the caller's callbacks. The banner is suppressed when the canvas reports Played and
 * restored when the show closes, fails or is replaced. Those endings share one teardown, which
 * runs before the caller hears of them. A click opens the link and leaves the show running.
 */
#include "sdk/ads/providers/brightfen/video_player.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/platform_requests.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_canvas.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

bool HasPrefix(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && engine::EqualsIgnoreCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

}  // namespace

VideoPlayer::VideoPlayer(AdManager& adManager) : _adManager(adManager) {}

// A show cut short by the provider going away leaves no canvas behind. The
// ad manager is not called: it may be what is going away.
VideoPlayer::~VideoPlayer() { CloseCanvas(); }

bool VideoPlayer::IsOpenableUrl(const std::string& url) {
    return (HasPrefix(url, "http://") && url.size() > 7) || (HasPrefix(url, "https://") && url.size() > 8);
}

// A show still open is taken down first, without a call to its callbacks, which are then replaced.
// Throws when the template is not registered or carries no VideoCanvas, so callers must be ready
// for an exception.
void VideoPlayer::Play(const std::string& videoUrl, const std::string& redirectUrl, float closeDelay,
                       ClickedCallback onClickedCallback, ClosedCallback onClosedCallback,
                       ErrorCallback onErrorCallback) {
    if (_videoCanvas) {
        _adManager.UnsuppressBanner();
        CloseCanvas();
    }
    _redirectUrl = redirectUrl;
    _onClickedCallback = std::move(onClickedCallback);
    _onClosedCallback = std::move(onClosedCallback);
    _onErrorCallback = std::move(onErrorCallback);

    // Looked up on first use and kept for later shows.
    if (!_canvasTemplate) {
        _canvasTemplate = engine::PrefabRegistry::Find(BrightfenAdsCanvas::TemplateName);
        if (!_canvasTemplate)
            throw std::runtime_error(std::string("Cannot load ") + BrightfenAdsCanvas::TemplateName);
    }
    engine::SceneObject* object = engine::Instantiate(*_canvasTemplate);
    object->SetActive(false);
    VideoCanvas* canvas = object->GetComponent<VideoCanvas>();
    if (!canvas) {
        // Destroyed before throwing, so a failed attempt leaves no stray object in the scene.
        engine::Destroy(object);
        throw std::runtime_error(std::string("Cannot create ") + BrightfenAdsCanvas::TemplateName);
    }
    _videoCanvas = canvas;
    // All four must be in place before the canvas plays: it raises Played inside that call, and a
    // later subscription would miss it and leave the banner up.
    _played = canvas->Played.Add([this] { OnPlayed(); });
    _closed = canvas->Closed.Add([this] { OnClosed(); });
    _clicked = canvas->Clicked.Add([this] { OnClicked(); });
    _errored = canvas->Errored.Add([this](const std::string& message) { OnErrored(message); });
    canvas->Play(videoUrl, closeDelay);
}

void VideoPlayer::OnPlayed() { _adManager.SuppressBanner(); }

// The callback comes last, so one that starts another show at once finds the banner restored and
// no canvas open.
void VideoPlayer::OnClosed() {
    _adManager.UnsuppressBanner();
    CloseCanvas();
    if (_onClosedCallback) _onClosedCallback(true);
}

void VideoPlayer::OnClicked() {
    if (IsOpenableUrl(_redirectUrl)) {
        engine::PlatformRequests::OpenURL(_redirectUrl);
    } else if (const auto* handler = Log::Logger()->Warning()) {
        handler->Log("[BFNSDK][Ads][Brightfen] Not opening a click-through URL that is not a web link: " +
                     engine::EscapeForLog(_redirectUrl));
    }
    // Runs whether or not the link was opened, so a refused URL still counts as a click for the
    // caller.
    if (_onClickedCallback) _onClickedCallback();
}

void VideoPlayer::OnErrored(const std::string& message) {
    _adManager.UnsuppressBanner();
    CloseCanvas();
    if (_onErrorCallback) _onErrorCallback(message);
}

// Also runs when nothing is open, and then only resets empty members. Subscriptions go first so
// that the closing canvas can no longer call back here, and the reference is cleared before Close
// destroys the object.
void VideoPlayer::CloseCanvas() {
    _played.Reset();
    _closed.Reset();
    _clicked.Reset();
    _errored.Reset();
    VideoCanvas* canvas = _videoCanvas.Get();
    _videoCanvas = {};
    if (canvas) canvas->Close();
}

}  // namespace bfn
