// Frame costs: the off-screen renderer drawing a busy scene (2,000 sprites
// and 5,000 particles), and a headless frame of the gameplay scene. Each
// runs several repetitions; read the median.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "app/boot_scene.h"
#include "app/script_verbs.h"
#include "engine/input/input_script.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"

#ifndef LEXIBURST_SOURCE_DIR
#define LEXIBURST_SOURCE_DIR "."
#endif

namespace {


// A busy scene drawn off-screen frame after frame: `sprites` squares of
// `side` texture pixels (at 100 per unit: 16 is about a 14-pixel square on
// the 540 x 960 picture, 64 one of 57) and `particles` still particles in
// systems of up to a thousand, all emitted before timing starts.
void MeasureOffscreen(benchmark::State& state, int side, int sprites, int particles) {
    lexiburst::bench::BenchEngine running(std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources");
    // The scenes load their art as the game does.
    engine::InstallSdlImageDecoder();
    std::string error;
    auto renderer = engine::SdlRenderer::OpenOffscreen({}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->Attach();
    auto* camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->sceneObject()->transform().localPosition = {0, 0, -10};

    auto texture = std::make_shared<engine::Texture2D>(side, side);
    auto sprite = engine::Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)});
    for (int i = 0; i < sprites; ++i) {
        auto* object = engine::SceneObject::Create("Sprite");
        object->transform().localPosition = {static_cast<float>(i % 50) * 0.12f - 3.0f,
                                             static_cast<float>(i / 50 % 40) * 0.25f - 5.0f, 0.0f};
        auto* drawn = object->AddComponent<engine::SpriteRenderer>();
        drawn->sprite = sprite;
        drawn->color = {0.3f, 0.6f, 0.9f, 1.0f};
    }
    for (int s = 0; s * 1000 < particles; ++s) {
        auto* system = engine::SceneObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
        const int count = std::min(1000, particles - s * 1000);
        system->main.startLifetime = 1000.0f;
        system->main.startSpeed = engine::MinMaxCurve::Between(0.0f, 0.2f);
        system->main.startSize = 0.1f;
        system->main.maxParticles = count;
        system->shape.shapeType = engine::ParticleSystemShapeType::Circle;
        system->shape.radius = 2.5f;
        system->emission.rateOverTimeMultiplier = 0.0f;
        system->emission.bursts = {{0.0f, count}};
        system->useAutoRandomSeed = false;
        system->randomSeed = static_cast<std::uint32_t>(s + 1);
    }
    for (int i = 0; i < 3; ++i) running.Frame();

    for (auto _ : state) running.Frame();
    state.counters["sprites"] = sprites;
    state.counters["particles"] = particles;
    renderer->Detach();
}

// The figure to watch: 2,000 sprites and 5,000 particles, the argument
// being the sprites' side.
void BM_OffscreenSpritesAndParticles(benchmark::State& state) {
    MeasureOffscreen(state, static_cast<int>(state.range(0)), 2000, 5000);
}
BENCHMARK(BM_OffscreenSpritesAndParticles)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same scene with the counts varied one at a time (16-pixel sprites),
// so the cost of a sprite and of a particle shows: the frame with neither
// is the picture's own cost (the clear), and the rise from one count to the
// next over the items added is the cost of one.
void BM_OffscreenByCount(benchmark::State& state) {
    MeasureOffscreen(state, 16, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_OffscreenByCount)
    ->ArgNames({"sprites", "particles"})
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({4000, 0})
    ->Args({0, 2500})
    ->Args({0, 5000})
    ->Args({0, 10000})
    ->Args({2000, 5000})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HeadlessGameplayFrame(benchmark::State& state) {
    lexiburst::bench::BenchEngine running(std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources");
    // The scenes load their art as the game does.
    engine::InstallSdlImageDecoder();
    bool boardUp = false;
    const auto sink = engine::Log::AddSink([&boardUp](engine::LogLevel, const std::string& message) {
        if (message.rfind("[Gameplay] Board ", 0) == 0) boardUp = true;
    });
    lexiburst::app::RegisterScenes(7);
    engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
    // Past the splash's GDPR popup as a player gets past it.
    lexiburst::app::RegisterScriptVerbs();
    if (const std::string error = engine::InputScript::LoadFile(std::filesystem::path(LEXIBURST_SOURCE_DIR) /
                                                                "tests/app/agree.script");
        !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Boot, splash and the dictionary load on its worker; bounded in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!boardUp && std::chrono::steady_clock::now() < deadline) {
        running.Frame();
        std::this_thread::yield();
    }
    engine::Log::RemoveSink(sink);
    if (!boardUp) {
        state.SkipWithError("the gameplay board never came up");
        return;
    }
    for (int i = 0; i < 60; ++i) running.Frame();  // the reveal settles

    for (auto _ : state) running.Frame();
}
BENCHMARK(BM_HeadlessGameplayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
