#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/video_player.h"

namespace engine {

// Plays real clips with the system's FFmpeg libraries. Open reads the
// container and finds a decoder on the calling thread, so a file that is not
// a video, or one whose codec is missing, fails at once with a clear text.
// Decoding runs on a worker thread that keeps a few frames ahead, already
// scaled to the target's size as RGBA rows from the bottom up; each step
// uploads the latest frame whose time has come. A stream that breaks off
// (a truncated file, corrupt data) ends in an error rather than a hang.
//
// Files larger than kMaxClipBytes are refused, and reads never go beyond
// that many bytes whatever the file does meanwhile. Only the picture is
// played: the packaged clips carry no sound track.
class FfmpegVideoBackend final : public VideoBackend {
public:
    static constexpr std::uintmax_t kMaxClipBytes = 32u * 1024u * 1024u;
    // Frames decoded ahead of the one on screen.
    static constexpr std::size_t kQueuedFrames = 3;

    FfmpegVideoBackend();
    ~FfmpegVideoBackend() override;

    std::string Open(const std::filesystem::path& file) override;
    VideoStep Step(double playTime, Texture2D* target) override;
    void Close() override;

    // Installs this back-end for every video player.
    static void Install();

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
