#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

namespace bfn {

class AdManager;
class VideoCanvas;

// Shows own video ads, one canvas per show, and turns what the player does on
// the canvas into the provider's callbacks. The banner stays off while an ad
// plays. Owned by the provider; main thread only.
class VideoPlayer {
public:
    using ClickedCallback = std::function<void()>;
    // True: the player watched the ad (every close by the player).
    using ClosedCallback = std::function<void(bool)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    explicit VideoPlayer(AdManager& adManager);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // `videoUrl` is the clip's local path, `closeDelay` in seconds. A canvas
    // still on screen is closed first. Throws std::runtime_error when the
    // canvas template cannot be loaded or made.
    void Play(const std::string& videoUrl, const std::string& redirectUrl, float closeDelay,
              ClickedCallback onClickedCallback, ClosedCallback onClosedCallback, ErrorCallback onErrorCallback);

    // The canvas of the current show; none between shows.
    VideoCanvas* videoCanvas() const { return _videoCanvas.Get(); }

    // Only web links are opened from a click: the URL comes from remote
    // configuration, and a phone would hand any other scheme to whatever app
    // claims it.
    static bool IsOpenableUrl(const std::string& url);

private:
    void OnPlayed();
    void OnClosed();
    void OnClicked();
    void OnErrored(const std::string& message);
    // Unhooks and closes the current canvas, if any.
    void CloseCanvas();

    AdManager& _adManager;
    std::optional<engine::Prefab> _canvasTemplate;
    engine::Ref<VideoCanvas> _videoCanvas;
    engine::Subscription _played;
    engine::Subscription _closed;
    engine::Subscription _clicked;
    engine::Subscription _errored;
    ClickedCallback _onClickedCallback;
    ClosedCallback _onClosedCallback;
    ErrorCallback _onErrorCallback;
    std::string _redirectUrl;
};

}  // namespace bfn
