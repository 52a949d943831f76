/*
 * Plays a clip by decoding it with FFmpeg on a worker thread and passing pictures to the main
 * thread through a short queue. Open sets up the file, container and decoder; the first Step
 * starts the worker, which has them to itself until CloseAll joins it. Later Steps take the
 * pictures that have come due and put the latest into the texture. The mutex guards queue, stop,
 * finished and error, and the condition variable wakes a worker waiting for room or told to stop.
 */
#include "engine/video_ffmpeg/ffmpeg_video_backend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/math/color32.h"
#include "engine/media/texture.h"

namespace engine {

namespace {

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The file as FFmpeg reads it: never past the size it had when opened, nor
// past the cap, however the file changes meanwhile.
struct CappedFile {
    std::FILE* file = nullptr;
    std::int64_t size = 0;
    std::int64_t position = 0;

    // With 100 bytes left and 32768 wanted this reads 100, and the next call reports the end.
    // Reading nothing is reported as the end too, since FFmpeg expects an error code there and not
    // 0.
    static int Read(void* opaque, std::uint8_t* buffer, int wanted) {
        auto* self = static_cast<CappedFile*>(opaque);
        const std::int64_t left = self->size - self->position;
        if (left <= 0) return AVERROR_EOF;
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, wanted));
        const std::size_t got = std::fread(buffer, 1, count, self->file);
        if (got == 0) return AVERROR_EOF;
        self->position += static_cast<std::int64_t>(got);
        return static_cast<int>(got);
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<CappedFile*>(opaque);
        // A question for the size, which must not move the position.
        if (whence & AVSEEK_SIZE) return self->size;
        std::int64_t target = offset;
        // The force flag is only a hint added to whence and has to be masked off before the
        // comparison.
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET: break;
            case SEEK_CUR: target = self->position + offset; break;
            case SEEK_END: target = self->size + offset; break;
            default: return -1;
        }
        // The end itself is a valid target; the next Read then reports the end of the file.
        if (target < 0 || target > self->size) return -1;
        if (std::fseek(self->file, static_cast<long>(target), SEEK_SET) != 0) return -1;
        // Updated only once the file has really moved, so a failed seek leaves position matching
        // the file.
        self->position = target;
        return target;
    }
};

// A picture ready to show: index counts from 0 in the order the decoder hands pictures out, and
// time is in seconds from the stream's start.
struct DecodedFrame {
    long index = 0;
    double time = 0.0;
    std::vector<Color32> pixels;
};

}  // namespace

struct FfmpegVideoBackend::Impl {
    std::string path;
    // The I/O context keeps this member's address for its callbacks, so it must stay in place and
    // outlive io.
    CappedFile input;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int streamIndex = -1;
    double timeBase = 0.0;
    double startTime = 0.0;
    // Seconds a picture lasts. It dates pictures that carry no timestamp and holds the last one
    // before the end is reported.
    double frameDuration = 1.0 / 30.0;
    // 0 when the container does not say, which turns the check for a truncated file off.
    std::int64_t expectedFrames = 0;

    // Shared with the worker.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<DecodedFrame> queue;
    bool stop = false;
    bool finished = false;
    std::string error;

    // Main thread only.
    bool started = false;
    // Time of the picture last taken from the queue; the end of the clip is measured from it.
    double shownTime = 0.0;
    bool endReported = false;

    ~Impl() { CloseAll(); }

    // Returns an empty string on success. A failure returns at once and leaves what was already
    // opened to the caller, who must run CloseAll.
    std::string Open(const std::filesystem::path& file) {
        path = file.string();
        // With an error code file_size reports a missing file here instead of throwing.
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        if (ec) return "Cannot read video file: " + path;
        if (size > kMaxClipBytes) return "Video file is too large: " + path;
        input.file = std::fopen(path.c_str(), "rb");
        if (!input.file) return "Cannot read video file: " + path;
        input.size = static_cast<std::int64_t>(size);
        input.position = 0;

        constexpr int kBufferSize = 32 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
        io = avio_alloc_context(buffer, kBufferSize, 0, &input, &CappedFile::Read, nullptr, &CappedFile::Seek);
        if (!io) {
            // The buffer passes to the context only when the context is made; until then it has to
            // be freed here.
            av_free(buffer);
            return "Cannot read video file: " + path;
        }
        format = avformat_alloc_context();
        // FFmpeg gets no file name, only this context, so all its reading goes through CappedFile.
        // The flag keeps avformat_close_input from closing the context, which CloseAll frees
        // itself.
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (const int rc = avformat_open_input(&format, nullptr, nullptr, nullptr); rc < 0) {
            format = nullptr;  // freed by the failed open
            return "Not a video file: " + path + " (" + AvErrorText(rc) + ")";
        }
        if (const int rc = avformat_find_stream_info(format, nullptr); rc < 0)
            return "Not a video file: " + path + " (" + AvErrorText(rc) + ")";
        streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (streamIndex < 0) return "Not a video file: " + path + " (no video stream)";
        const AVStream* stream = format->streams[streamIndex];
        const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!decoder)
            return "Video codec not supported: " + std::string(avcodec_get_name(stream->codecpar->codec_id)) + " in " +
                   path;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0)
            return "Cannot read video file: " + path;
        // Keeps FFmpeg from spreading the decoding over threads of its own; it runs on the worker.
        codec->thread_count = 1;
        if (const int rc = avcodec_open2(codec, decoder, nullptr); rc < 0)
            return "Video codec not supported: " + std::string(decoder->name) + " in " + path + " (" +
                   AvErrorText(rc) + ")";
        if (codec->width < 1 || codec->height < 1) return "Not a video file: " + path + " (no picture size)";
        timeBase = av_q2d(stream->time_base);
        // Some streams do not start at 0. Decode subtracts this from each timestamp, so play time
        // 0 meets the first picture: with a time base of 1/90000, a start of 90000 and a stamp of
        // 270000 give 3 - 1 = 2 seconds.
        startTime = stream->start_time != AV_NOPTS_VALUE ? static_cast<double>(stream->start_time) * timeBase : 0.0;
        // Both parts are checked because an unknown rate is 0/0 or the like and would be divided
        // by. A rate of 30000/1001 gives about 0.0334 seconds.
        if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
            frameDuration = 1.0 / av_q2d(stream->avg_frame_rate);
        expectedFrames = stream->nb_frames;
        return {};
    }

    // The size is settled once for the whole clip; the worker scales every picture to it.
    void Start(int width, int height) {
        started = true;
        worker = std::thread([this, width, height] { Decode(width, height); });
    }

    // The worker: reads, decodes and scales until the clip ends, an error
    // stops it or Close asks it to.
    void Decode(int width, int height) {
        SwsContext* scaler = nullptr;
        AVPacket* packet = av_packet_alloc();
        AVFrame* picture = av_frame_alloc();
        long decoded = 0;
        std::string failure;
        bool draining = false;

        // Scales one picture and queues it. False ends the worker: failure is set when no scaler
        // could be made and stays empty when stop was asked for.
        const auto push = [&](const AVFrame& f) {
            // Reuses the scaler while size and pixel format stay the same and replaces it when
            // they change in mid-stream.
            scaler = sws_getCachedContext(scaler, f.width, f.height, static_cast<AVPixelFormat>(f.format), width,
                                          height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!scaler) {
                failure = "Cannot convert the pictures of video file: " + path;
                return false;
            }
            DecodedFrame out;
            out.index = decoded;
            const std::int64_t stamp = f.best_effort_timestamp;
            // Without a stamp the picture's number dates it: number 45 at 1/30 second each falls
            // at 1.5 seconds.
            out.time = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * timeBase - startTime
                                               : static_cast<double>(decoded) * frameDuration;
            // The scaler may write a little past a row's end, and the first
            // row it writes is the last in memory: keep room behind it.
            constexpr std::size_t kSlack = 64;
            const std::size_t count = static_cast<std::size_t>(width) * height;
            out.pixels.resize(count + kSlack);
            // Rows from the bottom up, as textures keep them: write the last
            // row first and step back.
            auto* bottom = reinterpret_cast<std::uint8_t*>(out.pixels.data()) +
                           static_cast<std::ptrdiff_t>(height - 1) * width * 4;
            std::uint8_t* planes[4] = {bottom, nullptr, nullptr, nullptr};
            // A negative stride steps back one row at a time. A picture 4 wide and 3 high starts
            // at byte 32 and goes on at 16 and 0.
            int strides[4] = {-width * 4, 0, 0, 0};
            sws_scale(scaler, f.data, f.linesize, 0, f.height, planes, strides);
            // Cuts the spare room off again, leaving exactly width × height pixels for the
            // texture.
            out.pixels.resize(count);
            ++decoded;
            std::unique_lock lock(mutex);
            // Holds decoding back when playback is slower, which bounds the memory used. Testing
            // stop as well lets CloseAll end a wait that no Step will relieve.
            changed.wait(lock, [&] { return stop || queue.size() < kQueuedFrames; });
            if (stop) return false;
            queue.push_back(std::move(out));
            return true;
        };

        bool running = true;
        while (running) {
            {
                // Checked on each round because packets of other streams never get as far as the
                // wait in push.
                std::lock_guard lock(mutex);
                if (stop) break;
            }
            int rc = 0;
            if (!draining) {
                rc = av_read_frame(format, packet);
                if (rc == AVERROR_EOF) {
                    draining = true;
                    // An empty packet tells the decoder that no more input comes. It then gives
                    // out the pictures it still holds back and reports the end after the last,
                    // which ends the outer loop.
                    rc = avcodec_send_packet(codec, nullptr);
                } else if (rc < 0) {
                    failure = "Cannot read video file: " + path + " (" + AvErrorText(rc) + ")";
                    break;
                } else if (packet->stream_index != streamIndex) {
                    // Each packet read holds a reference to its data, so it must be released even
                    // when it is skipped, as sound packets are.
                    av_packet_unref(packet);
                    continue;
                } else {
                    rc = avcodec_send_packet(codec, packet);
                    av_packet_unref(packet);
                }
                if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
                    failure = "Cannot decode video file: " + path + " (" + AvErrorText(rc) + ")";
                    break;
                }
            }
            // One packet may yield no picture or several, so all are taken before the next is
            // sent; a decoder left full would refuse more input.
            while (true) {
                rc = avcodec_receive_frame(codec, picture);
                if (rc == AVERROR(EAGAIN)) break;
                if (rc == AVERROR_EOF) {
                    running = false;
                    break;
                }
                if (rc < 0) {
                    failure = "Cannot decode video file: " + path + " (" + AvErrorText(rc) + ")";
                    running = false;
                    break;
                }
                const bool kept = push(*picture);
                av_frame_unref(picture);
                if (!kept) {
                    running = false;
                    break;
                }
            }
        }
        // Only a clip read to its end can be judged: with 300 pictures announced and 290 decoded,
        // it counts as truncated.
        if (failure.empty() && draining) {
            if (decoded == 0) failure = "Video file has no pictures: " + path;
            else if (expectedFrames > 0 && decoded < expectedFrames) failure = "Video file is truncated: " + path;
        }
        av_frame_free(&picture);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        // Error and finished change under one lock, so Step cannot see a failed clip as merely
        // finished.
        std::lock_guard lock(mutex);
        if (error.empty()) error = failure;
        finished = true;
        changed.notify_all();
    }

    VideoStep Step(double playTime, Texture2D* target) {
        VideoStep step;
        if (!started) {
            // Without a usable texture size the pictures keep the clip's own size.
            const bool sized = target && target->width > 0 && target->height > 0;
            Start(sized ? target->width : codec->width, sized ? target->height : codec->height);
        }
        std::optional<DecodedFrame> due;
        bool done = false;
        {
            std::lock_guard lock(mutex);
            // An error goes before any pictures still queued and is returned on every Step until
            // the clip is closed.
            if (!error.empty()) {
                step.error = error;
                return step;
            }
            // Skips to the latest picture due. With times 0, 0.04 and 0.08 and a play time of
            // 0.05, the first is dropped, the second shown and the third left waiting.
            while (!queue.empty() && queue.front().time <= playTime) {
                due = std::move(queue.front());
                queue.pop_front();
            }
            done = finished && queue.empty();
        }
        changed.notify_all();
        // Done after the lock is released, so the worker can queue the next picture while the
        // texture is filled. With no picture due the texture keeps the one it has.
        if (due) {
            step.frame = due->index;
            shownTime = due->time;
            if (target && target->SetPixels32(std::move(due->pixels))) target->Apply();
        }
        // The last picture gets its full time on screen: shown at 2.0 with 0.04 per picture, the
        // end is reported from 2.04 on, and only once per opened clip.
        if (done && !endReported && playTime >= shownTime + frameDuration) {
            endReported = true;
            step.reachedEnd = true;
        }
        return step;
    }

    // Returns to the state before Open, from any stage of opening or playing, and may be called
    // repeatedly. The worker must be joined before anything is freed, because it uses the decoder,
    // the container and the file without a lock.
    void CloseAll() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
        if (codec) avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
        if (io) {
            // FFmpeg may have swapped the buffer for another since Open, so the one freed is the
            // one the context holds now.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (input.file) std::fclose(input.file);
        input = {};
        // The worker is gone by now, so its shared fields can be reset without the mutex. Clearing
        // stop any earlier could let it run on.
        queue.clear();
        stop = false;
        finished = false;
        error.clear();
        started = false;
        shownTime = 0.0;
        endReported = false;
        streamIndex = -1;
    }
};

FfmpegVideoBackend::FfmpegVideoBackend() : _impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type that its unique_ptr can delete.
FfmpegVideoBackend::~FfmpegVideoBackend() = default;

std::string FfmpegVideoBackend::Open(const std::filesystem::path& file) {
    _impl->CloseAll();
    std::string error = _impl->Open(file);
    // Also clears a decoder that was allocated but failed to open, since Step takes a codec that
    // is set to mean an open clip.
    if (!error.empty()) _impl->CloseAll();
    return error;
}

VideoStep FfmpegVideoBackend::Step(double playTime, Texture2D* target) {
    if (!_impl->codec) return {.error = "No video file is open"};
    return _impl->Step(playTime, target);
}

void FfmpegVideoBackend::Close() { _impl->CloseAll(); }

// The log level holds for the whole process, so other uses of FFmpeg in the program fall silent
// too.
void FfmpegVideoBackend::Install() {
    // Every failure reaches the player's error event with its reason; the
    // libraries' own lines would only repeat it on the console.
    av_log_set_level(AV_LOG_QUIET);
    VideoPlayer::SetBackendFactory([] { return std::make_unique<FfmpegVideoBackend>(); });
}

}  // namespace engine
