#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/app_options.h"
#include "app/boot_scene.h"
#include "app/desktop_plugins.h"
#include "app/desktop_window.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/platform/app_links.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"
#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

namespace {

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

// Sleeps off what is left of this frame's share of a second.
void PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    const int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
    const auto budget = std::chrono::microseconds(1'000'000 / fps);
    const auto spent = std::chrono::steady_clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const auto options = lexiburst::app::ParseAppOptions(args);
    if (options.showHelp) {
        std::fputs(lexiburst::app::AppUsage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "lexiburst: %s\n%s", options.error.c_str(), lexiburst::app::AppUsage());
        return 2;
    }

    engine::Log::AddStderrSink();
    engine::EngineOptions engineOptions;
    engineOptions.persistentDataPath =
        options.dataDir.empty() ? engine::Storage::ChoosePersistentDataPath(args) : std::filesystem::path(options.dataDir);
    engineOptions.resourceRoot = ExecutableDir(argv[0]) / "resources";
    std::error_code ec;
    std::filesystem::create_directories(engineOptions.persistentDataPath, ec);
    if (ec) {
        std::fprintf(stderr, "lexiburst: cannot use the data folder %s: %s\n",
                     engineOptions.persistentDataPath.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Engine::Start(engineOptions);
    // Images decode headless as well: the scenes load their art either way.
    engine::InstallSdlImageDecoder();
    // Before any scene, so the deep-link module finds it when it starts.
    if (!options.launchLink.empty()) engine::AppLinks::SetLaunchUrl(options.launchLink);
    RegisterDesktopPlugins(args);
    if (!options.headless) RegisterDesktopRequests();
    if (!options.scriptFile.empty()) {
        const std::string scriptError = engine::InputScript::LoadFile(options.scriptFile);
        if (!scriptError.empty()) {
            std::fprintf(stderr, "lexiburst: %s\n", scriptError.c_str());
            engine::Engine::Shutdown();
            return 2;
        }
    }
    std::string rendererError;
    auto renderer = lexiburst::app::OpenDesktopRenderer(options, rendererError);
    if (!rendererError.empty()) {
        std::fprintf(stderr, "lexiburst: %s\n", rendererError.c_str());
        engine::Engine::Shutdown();
        return 1;
    }
    const bool screenshot = !options.screenshotFile.empty();
    if (!renderer) {
        // A run without a window sees the screen a window would have, so a
        // script's touches land where they would in the window.
        const engine::SdlRendererOptions window;
        engine::Screen::width = window.width;
        engine::Screen::height = window.height;
    } else {
        renderer->Attach();
        // A run stopped by closing the window still leaves its last frame.
        renderer->CaptureOnQuit(screenshot);
    }
    bfn::DataSourceOverridesEntryPoint::Initialize();

    lexiburst::app::RegisterScenes(options.seed);
    engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);

    long long frame = 0;
    while (!engine::Application::quitRequested() && (!options.frames || frame < *options.frames)) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (screenshot && options.frames && frame + 1 == *options.frames) renderer->CaptureNextFrame();
        engine::Engine::Frame();
        ++frame;
        PaceFrame(frameStart);
    }
    int exitCode = 0;
    if (screenshot) {
        std::string error;
        if (!renderer->SaveCapture(options.screenshotFile, error)) {
            std::fprintf(stderr, "lexiburst: %s\n", error.c_str());
            exitCode = 1;
        }
    }
    engine::Engine::Shutdown();
    renderer.reset();
    return exitCode;
}
