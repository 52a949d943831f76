#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Texture2D;

// What a video player's back-end tells it after a frame's step.
struct VideoStep {
    // The frame now in the target texture; -1 while none has been shown.
    long frame = -1;
    // True once, on the step at which the clip has run out.
    bool reachedEnd = false;
    // Set when the clip cannot be played on: the player stops and reports it.
    std::string error;
};

// Decodes one clip for a player. The player opens it on Play and steps it
// once per engine frame while playing; the back-end writes the frame due at
// that moment into the target. Main thread only, though a back-end may work
// on threads of its own behind these calls.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // An error text when the file cannot be played, else empty.
    virtual std::string Open(const std::filesystem::path& file) = 0;
    // `playTime` is the player's scaled seconds since its first step.
    virtual VideoStep Step(double playTime, Texture2D* target) = 0;
    // Stops all work and lets the clip go; Open may follow.
    virtual void Close() = 0;
};

// Plays a clip from a file into a texture. The back-end that decodes is
// chosen once at start (SetBackendFactory); without one every Play reports
// an error.
//
// Errors and the end of the clip are reported from the player's update, never
// from within Play, so a caller has finished its own set-up when it hears them.
// After its end the player keeps its last frame on show and counts as
// playing until Stop.
class VideoPlayer : public Behaviour {
public:
    enum class Source { VideoClip, Url };
    using BackendFactory = std::function<std::unique_ptr<VideoBackend>()>;

    Source source = Source::Url;
    // A file path, or a "file://" URL of one; no other scheme is read.
    std::string url;
    std::shared_ptr<Texture2D> targetTexture;

    ~VideoPlayer() override;

    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    // The index of the frame on screen; -1 before the first.
    long frame() const { return _frame; }

    Event<> loopPointReached;
    Event<const std::string&> errorReceived;

    // The file a url names: the path after "file://", or the url itself when
    // it has no scheme; none for another scheme.
    static std::optional<std::filesystem::path> FileOfUrl(const std::string& url);

    static void SetBackendFactory(BackendFactory factory);

    void Update() override;
    void OnDisable() override;

private:
    void Fail(const std::string& message);

    std::unique_ptr<VideoBackend> _backend;
    bool _playing = false;
    bool _ended = false;
    bool _firstStep = true;
    double _startTime = 0.0;
    long _frame = -1;
    std::string _pendingError;
};

}  // namespace engine
