#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/app_options.h"
#include "app/boot_scene.h"
#include "app/data_folder_lock.h"
#include "app/desktop_audio.h"
#include "app/desktop_plugins.h"
#include "app/desktop_window.h"
#include "app/player_bot.h"
#include "app/script_verbs.h"
#include "app/scripted_screenshots.h"
#include "app/unsaved_notice.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/log_file.h"
#include "engine/input/input_script.h"
#include "engine/platform/platform_requests.h"
#include "engine/platform/app_links.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"
#include "engine/video_ffmpeg/ffmpeg_video_backend.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen_overlay.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_canvas.h"
#include "sdk/ads/providers/fake/brightfen_ads_fake_screen.h"
#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

namespace {

// Exit codes: 1 for a run that could not do its work, 2 for a command line
// or script that cannot be read (or a data folder in use), 3 for a script
// that fails while it runs.
constexpr int kBadArguments = 2;
constexpr int kScriptFailed = 3;
// The run could save nothing: its data folder cannot be written.
constexpr int kNothingSaved = 1;
constexpr double kSteppedFrameSeconds = 1.0 / 60.0;

volatile std::sig_atomic_t interrupted = 0;

// How long a clean quit may take before the program is ended regardless.
constexpr unsigned kQuitGraceSeconds = 10;

// A signal sent to the whole process group (as `timeout` does, besides the
// one it sends the program) arrives twice at once: a repeat this soon is
// that same request, not a second Ctrl-C.
constexpr long long kRepeatNanoseconds = 500'000'000;
volatile std::sig_atomic_t firstInterruptSecond = 0;
volatile std::sig_atomic_t firstInterruptNanosecond = 0;

long long MonotonicNanoseconds(const timespec& at) { return at.tv_sec * 1'000'000'000LL + at.tv_nsec; }

// The first signal asks the frame loop to quit cleanly; a second one, or a
// quit not done within the grace (a frame that never returns to the loop),
// ends the program at once.
void OnInterrupt(int signal) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    if (interrupted) {
        const timespec first{static_cast<time_t>(firstInterruptSecond), static_cast<long>(firstInterruptNanosecond)};
        if (MonotonicNanoseconds(now) - MonotonicNanoseconds(first) < kRepeatNanoseconds) return;
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    firstInterruptSecond = static_cast<std::sig_atomic_t>(now.tv_sec);
    firstInterruptNanosecond = static_cast<std::sig_atomic_t>(now.tv_nsec);
    interrupted = 1;
    ::alarm(kQuitGraceSeconds);
}

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

// Sleeps off what is left of this frame's share of a second. A window is
// paced, and so is a headless run that nothing ends; one with --frames or a
// script goes as fast as the machine does.
void PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    const int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    const auto budget = std::chrono::microseconds(1'000'000 / fps);
    const auto spent = std::chrono::steady_clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

// The machine's identifier and what the platform derives from it stay in
// the log file, never on the console.
void KeepIdentifiersOffTheConsole() {
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    if (in && std::getline(in, machineId)) engine::Log::KeepOffConsole(machineId);
    engine::Log::KeepOffConsole(engine::PlatformRequests::DeviceUniqueIdentifier());
}

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "lexiburst: %s\n", message.c_str());
    return code;
}

// Whether the picture could be written where asked, tried before the first
// frame: a run of many frames must not end in a target nobody can write.
std::string ScreenshotTargetError(const std::filesystem::path& file) {
    try {
        engine::Storage::RefuseNonRegularTarget(file);
        engine::Storage::TemporaryFile trial = engine::Storage::CreateTemporaryBeside(file);
        ::close(trial.fd);
        ::unlink(trial.path.c_str());
    } catch (const std::exception& e) {
        return std::string("--screenshot: ") + e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const auto options = lexiburst::app::ParseAppOptions(args);
    if (options.showHelp) {
        std::fputs(lexiburst::app::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) return Fail(options.error, kBadArguments);
    if (!options.screenshotFile.empty()) {
        if (const std::string error = ScreenshotTargetError(options.screenshotFile); !error.empty()) {
            return Fail(error, kBadArguments);
        }
    }
    // Ctrl-C ends the run like closing the window: the game quits and saves,
    // in the first frame when it comes during the start.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    KeepIdentifiersOffTheConsole();
    engine::Log::SinkToken console = engine::Log::AddStderrSink(options.consoleLogLevel);
    engine::EngineOptions engineOptions;
    engineOptions.persistentDataPath =
        options.dataDir.empty() ? engine::Storage::ChoosePersistentDataPath(args) : std::filesystem::path(options.dataDir);
    engineOptions.resourceRoot = ExecutableDir(argv[0]) / "resources";
    std::error_code ec;
    std::filesystem::create_directories(engineOptions.persistentDataPath, ec);
    if (ec) {
        return Fail("cannot use the data folder " + engineOptions.persistentDataPath.string() + ": " + ec.message(), 1);
    }
    // Before anything is written there: a second copy would rotate the first
    // one's log and overwrite its saves.
    lexiburst::app::DataFolderLock folderLock;
    std::string lockProblem;
    const auto lockOutcome = folderLock.Acquire(engineOptions.persistentDataPath, lockProblem);
    if (lockOutcome == lexiburst::app::DataFolderLock::Outcome::InUse)
        return Fail(lockProblem + " (close that one, or give another --data-dir)", kBadArguments);
    // A folder nothing can be written to is said once, here: every save
    // after this would fail for the same reason, each with its own error.
    const std::string notWritable = engine::Storage::WhyNotWritable(engineOptions.persistentDataPath);
    if (!notWritable.empty()) {
        const std::string folder = engineOptions.persistentDataPath.string();
        engine::Log::Error("[App] Nothing can be saved: the data folder " + folder + " cannot be written (" +
                           notWritable + "); the game plays, but its progress and settings end with it");
        // From here on the console leaves out the failures this explains.
        engine::Log::RemoveSink(console);
        console = engine::Log::AddStreamSink(
            stderr, options.consoleLogLevel, [folder, notWritable](engine::LogLevel level, const std::string& message) {
                return level < engine::LogLevel::Error || message.find(folder) == std::string::npos ||
                       message.find(notWritable) == std::string::npos;
            });
    }
    engine::Log::SinkToken logFile = 0;
    const std::string logError = engine::LogFile::Open(engineOptions.persistentDataPath / "lexiburst.log",
                                                       engine::LogFile::kDefaultMaxBytes, logFile);
    if (!logError.empty() && notWritable.empty()) engine::Log::Warning("[App] No log file: " + logError);
    if (lockOutcome == lexiburst::app::DataFolderLock::Outcome::Unlockable)
        engine::Log::Info("[App] The data folder is not locked against a second copy: " + lockProblem);

    std::string rendererError;
    auto renderer = lexiburst::app::OpenDesktopRenderer(options, rendererError);
    if (!rendererError.empty()) return Fail(rendererError, 1);
    const bool screenshot = !options.screenshotFile.empty();
    const bool window = renderer && renderer->hasWindow();
    if (screenshot && !window && !options.frames) {
        // Nothing would ever end the run to take the picture.
        return Fail("--screenshot without a window needs --frames N to say which frame to keep", kBadArguments);
    }
    // Without a window nobody watches the frames: each one is a sixtieth of
    // a second of game time and they run as fast as the machine goes, so a
    // scripted run meets the same frames on any machine. A script counts
    // frames in a window too, so there each frame is also a sixtieth, still
    // paced to the clock: a busy machine plays it slower, never skips ahead.
    std::shared_ptr<engine::ManualClock> steppedClock;
    if (!window || !options.scriptFile.empty()) {
        steppedClock = std::make_shared<engine::ManualClock>();
        engineOptions.clock = steppedClock;
    }

    engine::Engine::Start(engineOptions);
    // Images decode headless as well: the scenes load their art either way.
    engine::InstallSdlImageDecoder();
    // Own video ads play their clips through FFmpeg, on their own canvas.
    engine::FfmpegVideoBackend::Install();
    bfn::BrightfenAdsCanvas::Register();
    // Testers' fake ads show on a panel of their own.
    bfn::BrightfenAdsFakeScreen::Register();
    // The testers' view of the ad stack, opened in debug mode only.
    bfn::BrightfenAdsDebugScreen::Register();
    // The testers' floating button that opens it, made only with --adoverlay.
    bfn::BrightfenAdsDebugScreenOverlay::Register();
    // Before any scene, so the deep-link module finds it when it starts.
    if (!options.launchLink.empty()) {
        engine::AppLinks::SetLaunchUrl(options.launchLink);
        // The deep-link service hands the link on to the first part of the
        // game that listens for links; none does yet, so say it was heard.
        engine::Log::Info("[App] Launch link \"" + engine::EscapeForLog(options.launchLink) +
                          "\" handed to the deep-link service; nothing in the game opens links yet");
    }
    RegisterDesktopPlugins(args);
    if (!options.headless) RegisterDesktopRequests();
    lexiburst::app::PlayerBotState::SetEnabled(options.playerBot);
    lexiburst::app::ScriptedScreenshots scriptedShots(renderer.get());
    lexiburst::app::RegisterScriptVerbs(
        [&scriptedShots](const std::string& file) { return scriptedShots.Request(file); },
        [&renderer](int width, int height) -> std::string {
            // With nothing drawn the screen is only its size: it changes at once.
            if (!renderer) {
                engine::SafeArea::Clear();
                engine::Screen::SetSize(width, height);
                return {};
            }
            std::string error;
            return renderer->Resize(width, height, error) ? std::string() : "resize: " + error;
        });
    if (!options.scriptFile.empty()) {
        const std::string scriptError = engine::InputScript::LoadFile(options.scriptFile);
        if (!scriptError.empty()) {
            engine::Engine::Shutdown();
            return Fail(scriptError, kBadArguments);
        }
    }
    // Headless too: a scripted run is heard (or written, by SDL's disk driver).
    lexiburst::app::OpenDesktopAudio(options);
    if (!renderer) {
        // A run without a window sees the screen a window would have, so a
        // script's touches land where they would in the window.
        engine::Screen::width = options.windowWidth;
        engine::Screen::height = options.windowHeight;
    } else {
        renderer->Attach();
        // A run stopped by closing the window still leaves its last frame.
        renderer->CaptureOnQuit(screenshot);
    }
    bfn::DataSourceOverridesEntryPoint::Initialize();

    lexiburst::app::RegisterScenes(options.seed);
    engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
    // Said in the game too, where a player looks, not only on the console.
    if (!notWritable.empty())
        lexiburst::app::ShowUnsavedNotice(engineOptions.persistentDataPath.string(), notWritable);

    const bool paced = window || (!options.frames && options.scriptFile.empty());
    if (paced && !window) engine::Log::Info("[App] Headless with no --frames and no script: paced like a window until Ctrl-C");
    int exitCode = 0;
    long long frame = 0;
    while (!engine::Application::quitRequested() && (!options.frames || frame < *options.frames)) {
        if (interrupted) {
            engine::Log::Info("[App] Interrupted; quitting");
            engine::Application::Quit();
        }
        const auto frameStart = std::chrono::steady_clock::now();
        if (steppedClock) steppedClock->Advance(kSteppedFrameSeconds);
        if (screenshot && options.frames && frame + 1 == *options.frames) renderer->CaptureNextFrame();
        engine::Engine::Frame();
        ++frame;
        if (const std::string shotError = scriptedShots.SaveTaken(); !shotError.empty()) {
            exitCode = Fail(shotError, kScriptFailed);
            break;
        }
        // The script logged its error, on the console too: said once.
        if (!engine::InputScript::RunError().empty()) {
            exitCode = kScriptFailed;
            break;
        }
        if (paced) {
            // Headless with nothing to end it nor to play, the run only waits
            // for Ctrl-C: at the window's pace, not spinning a core.
            PaceFrame(frameStart);
        } else if (engine::InputScript::IsWaiting()) {
            // What a script waits for is mostly work on other threads (the
            // word list loads beside the game): give it the machine.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A check waits for the line that proves it: when the frames run out
    // before that line came, the check failed, and must not read as success.
    const bool framesRanOut = options.frames && frame >= *options.frames && !engine::Application::quitRequested();
    if (exitCode == 0 && framesRanOut) {
        if (const std::string stuck = engine::InputScript::StuckWait(); !stuck.empty()) {
            engine::Log::Error("[Script] " + stuck + " when the run ended after " + std::to_string(frame) + " frames");
            exitCode = kScriptFailed;
        }
    }
    if (screenshot && exitCode == 0) {
        std::string error;
        if (!renderer->SaveCapture(options.screenshotFile, error)) exitCode = Fail(error, 1);
    }
    engine::Engine::Shutdown();
    // Nothing of the run was kept: not a clean end, though the start said why.
    if (exitCode == 0 && !notWritable.empty()) exitCode = kNothingSaved;
    // Before the renderer, whose going shuts SDL down.
    lexiburst::app::CloseDesktopAudio();
    renderer.reset();
    return exitCode;
}
