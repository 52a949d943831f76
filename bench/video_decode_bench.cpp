// Decoding the packaged own-ad clip (30 frames of 540 x 960, one second of
// play) with the desktop's FFmpeg back-end, into a texture of the clip's size.
// The decoder runs on one worker thread; the calling thread only hands out
// the frames and sleeps between looks, so the time per clip is what one core
// spends decoding. "play_time_share" is that time over the clip's second of
// play: it should stay under 0.1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/media/texture.h"
#include "engine/video_ffmpeg/ffmpeg_video_backend.h"

namespace {

void BM_DecodePackagedClip(benchmark::State& state) {
    const std::filesystem::path clip = std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources/Ads/own_ad.mp4";
    engine::FfmpegVideoBackend::Install();  // quiets the libraries' own log
    engine::FfmpegVideoBackend backend;
    engine::Texture2D target(540, 960);
    target.Reinitialize(540, 960);
    long frames = 0;
    for (auto _ : state) {
        if (!backend.Open(clip).empty()) {
            state.SkipWithError("the packaged clip does not open");
            return;
        }
        frames = 0;
        while (true) {
            // Every frame is due at once: the worker decodes as fast as it can.
            const engine::VideoStep step = backend.Step(1e9, &target);
            if (!step.error.empty()) {
                state.SkipWithError(step.error.c_str());
                return;
            }
            if (step.frame >= 0) frames = step.frame + 1;
            if (step.reachedEnd) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        backend.Close();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["play_time_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate |
                                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodePackagedClip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
