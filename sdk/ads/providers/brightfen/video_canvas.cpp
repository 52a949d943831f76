/*
 * Runs one showing of a clip: it sets up the texture and player, starts playback and decides when
 * the close button appears. Two paths lead to that button, a timed routine and the end of the
 * clip, and one flag keeps the second from repeating the first. Clicks, closing and errors leave
 * as events, and the listener is expected to call Close, which tears everything down.
 */
#include "sdk/ads/providers/brightfen/video_canvas.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/media/render_texture.h"
#include "engine/media/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

void LogInfo(const std::string& message) {
    if (const auto* handler = Log::Logger()->Info()) handler->Log(message);
}

}  // namespace

// The object is turned on only after the texture and clip are set. Played is raised last, inside
// this call, so listeners must subscribe beforehand; it tells that playback was requested, not
// that a frame is visible.
void VideoCanvas::Play(const std::string& localVideoUrl, float closeDelay) {
    ConfigureVideo(localVideoUrl);
    sceneObject()->SetActive(true);
    ConfigureCloseButton(closeDelay);
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Play();
    Played.Raise();
}

void VideoCanvas::ConfigureVideo(const std::string& localVideoUrl) {
    // A canvas plays one clip: a texture left from an earlier Play goes first.
    if (_renderTexture) _renderTexture->Release();
    _renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width, engine::Screen::height, 24);
    _renderTexture->Create();
    engine::VideoPlayer* player = videoPlayer.Get();
    if (player) {
        player->targetTexture = _renderTexture;
        // Both handlers capture this, so the subscriptions are kept in members for Close to drop.
        _loopReached = player->loopPointReached.Add([this] { OnLoopReached(); });
        _errorReceived = player->errorReceived.Add([this](const std::string& message) { Errored.Raise(message); });
        player->source = engine::VideoPlayer::Source::Url;
        player->url = "file://" + localVideoUrl;
    }
    if (engine::RawImage* display = videoDisplay.Get()) display->texture = _renderTexture;

    // The active render target is shared state, so the previous one is put back after clearing.
    // Clearing to alpha 0 lets the black background show through until the clip draws.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(_renderTexture.get());
    engine::RenderTexture::ClearActive(true, true, {0.0f, 0.0f, 0.0f, 0.0f});
    engine::RenderTexture::SetActive(previous);
}

// Resets flag, button and routine together, so a repeated Play counts its delay afresh and no
// earlier routine reveals the button too soon.
void VideoCanvas::ConfigureCloseButton(float closeDelay) {
    _hasShownCloseButton = false;
    if (engine::Button* button = closeButton.Get()) button->sceneObject()->SetActive(false);
    if (_closeButtonRoutine.IsRunning()) StopRoutine(_closeButtonRoutine);
    _closeButtonRoutine = StartRoutine(ShowCloseButtonWhenDue(closeDelay));
}

engine::Routine VideoCanvas::ShowCloseButtonWhenDue(float closeDelay) {
    engine::WaitUntil firstFrame{[this] {
        const engine::VideoPlayer* player = videoPlayer.Get();
        return player && player->isPlaying() && player->frame() > 0;
    }};
    co_await std::move(firstFrame);
    const double startTime = engine::Time::time;
    while (true) {
        // Fetched again after each wait, because the player may have gone while the routine was
        // suspended.
        const engine::VideoPlayer* player = videoPlayer.Get();
        if (!player || !player->isPlaying()) co_return;
        const auto elapsed = static_cast<float>(engine::Time::time - startTime);
        if (!_hasShownCloseButton && elapsed >= closeDelay) {
            LogInfo("[BFNSDK][Ads][Brightfen] Showing close button after " + engine::FormatInvariant(elapsed) +
                    " seconds");
            ShowCloseButton();
            co_return;
        }
        co_await engine::WaitForSeconds{CheckInterval};
    }
}

// Covers clips shorter than their delay: a 3-second clip with a delay of 5 gets its button at 3
// seconds.
void VideoCanvas::OnLoopReached() {
    if (_hasShownCloseButton) return;
    LogInfo("[BFNSDK][Ads][Brightfen] Showing close button at video end");
    ShowCloseButton();
}

void VideoCanvas::ShowCloseButton() {
    if (engine::Button* button = closeButton.Get()) button->sceneObject()->SetActive(true);
    _hasShownCloseButton = true;
}

// Raises no event: RequestClose announces the wish to close, and this does the work. The player's
// handlers are dropped before the object they point to is destroyed.
void VideoCanvas::Close() {
    if (_renderTexture) _renderTexture->Release();
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    _loopReached.Reset();
    _errorReceived.Reset();
    engine::Destroy(sceneObject());
}

}  // namespace bfn
