/*
 * Drives a decoding back-end through one clip: Play checks the file and opens it, Update steps it
 * with the time since the first step, and Stop closes it. Errors found in Play wait in
 * _pendingError until the next Update raises them. The back-end is created on the first Play that
 * needs it and reused by later ones.
 */
#include "engine/media/video_player.h"

#include <system_error>
#include <utility>

#include "engine/core/reset_registry.h"
#include "engine/core/time.h"

namespace engine {

namespace {

VideoPlayer::BackendFactory& Factory() {
    static VideoPlayer::BackendFactory factory;
    return factory;
}

const bool kReset = ResetRegistry::Register([] { Factory() = nullptr; });

constexpr std::string_view kFileScheme = "file://";

}  // namespace

VideoPlayer::~VideoPlayer() {
    if (_backend) _backend->Close();
}

void VideoPlayer::SetBackendFactory(BackendFactory factory) {
    (void)kReset;
    Factory() = std::move(factory);
}

std::optional<std::filesystem::path> VideoPlayer::FileOfUrl(const std::string& url) {
    if (url.starts_with(kFileScheme)) return std::filesystem::path(url.substr(kFileScheme.size()));
    if (url.find("://") != std::string::npos) return std::nullopt;
    return std::filesystem::path(url);
}

void VideoPlayer::Play() {
    if (_playing) return;
    // Set even if the checks below fail, because Update returns early when not playing and would
    // never report the error.
    _playing = true;
    _ended = false;
    _firstStep = true;
    _frame = -1;
    _pendingError.clear();
    const std::optional<std::filesystem::path> file = FileOfUrl(url);
    std::error_code ec;
    if (source != Source::Url || !file || file->empty() || !std::filesystem::is_regular_file(*file, ec)) {
        _pendingError = "Cannot read video file: " + (file ? file->string() : url);
        return;
    }
    if (!_backend) {
        if (!Factory()) {
            _pendingError = "No video playback on this platform";
            return;
        }
        _backend = Factory()();
    }
    _pendingError = _backend->Open(*file);
}

void VideoPlayer::Stop() {
    if (!_playing && _frame < 0) return;
    _playing = false;
    _ended = false;
    _frame = -1;
    _pendingError.clear();
    if (_backend) _backend->Close();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Fail(const std::string& message) {
    // Stops before raising, so a listener sees a stopped player and may call Play again without
    // having it undone.
    Stop();
    errorReceived.Raise(message);
}

void VideoPlayer::Update() {
    if (!_playing) return;
    if (!_pendingError.empty()) {
        // The copy is needed: Fail takes a reference, and Stop clears _pendingError before the
        // message is raised.
        Fail(std::string(_pendingError));
        return;
    }
    if (_ended || !_backend) return;
    if (_firstStep) {
        // The clock starts here, not in Play: a first update at 12.0 steps with 0, and one at 12.5
        // with 0.5.
        _startTime = Time::time;
        _firstStep = false;
    }
    const VideoStep step = _backend->Step(Time::time - _startTime, targetTexture.get());
    if (!step.error.empty()) {
        Fail(step.error);
        return;
    }
    if (step.frame >= 0) _frame = step.frame;
    if (step.reachedEnd) {
        _ended = true;
        loopPointReached.Raise();
    }
}

}  // namespace engine
