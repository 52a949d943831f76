// Stepping 2,000 live particles a frame and collecting them for drawing:
// the board's bursts at their busiest (some sixty tiles' worth of pieces
// in the air), each frame simulated and walked into the quads a renderer
// draws. The figure to watch is the time a frame spends (under 0.5 ms).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "engine/core/engine.h"
#include "engine/math/gradient.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kPiecesPerBurst = 40;
constexpr int kBursts = 50;  // 2,000 particles

// A burst like the board's: pieces thrown from a tile's square, pulled by
// gravity, shrinking and fading; they live for the whole run, so every
// frame steps them all.
void AddBurst(int index) {
    auto* object = engine::SceneObject::Create("Burst" + std::to_string(index));
    object->transform().localPosition = {static_cast<float>(index % 6), static_cast<float>(index / 6), 0.0f};
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.1f;
    burst->main.startLifetime = 1.0e6f;
    burst->main.startSpeed = engine::MinMaxCurve::Between(1.5f, 4.0f);
    burst->main.startSize = engine::MinMaxCurve::Between(0.1f, 0.22f);
    burst->main.startRotation = engine::MinMaxCurve::Between(0.0f, 360.0f);
    burst->main.startColor = engine::MinMaxGradient::Between({0.98f, 0.94f, 0.82f, 1}, {0.84f, 0.76f, 0.6f, 1});
    burst->main.gravityModifier = 0.6f;
    burst->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    burst->main.maxParticles = kPiecesPerBurst;
    burst->emission.rateOverTimeMultiplier = 0.0f;
    burst->emission.bursts = {{0.0f, kPiecesPerBurst}};
    burst->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    burst->shape.radius = 0.35f;
    burst->sizeOverLifetime.enabled = true;
    burst->sizeOverLifetime.size = engine::MinMaxCurve::FromCurve(engine::AnimationCurve::Linear(0, 1, 1, 0.3f));
    burst->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    burst->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    object->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = 21;
}

// What a renderer needs of each particle: where, how large, turned how far
// and in which colour.
struct Quad {
    engine::Vector3 at;
    float size;
    float rotation;
    engine::Color color;
};

void CollectQuads(std::vector<Quad>& quads) {
    quads.clear();
    const engine::DrawList list = engine::CollectDrawList();
    for (const engine::DrawItem& item : list.world) {
        if (!item.particles) continue;
        for (const engine::Particle& particle : item.particles->particles())
            quads.push_back({item.particles->WorldPosition(particle), particle.size, particle.rotation, particle.color});
    }
}

void BM_StepAndCollect2000Particles(benchmark::State& state) {
    lexiburst::bench::BenchEngine bench;
    for (int i = 0; i < kBursts; ++i) AddBurst(i);
    bench.Frame();
    std::vector<Quad> quads;
    quads.reserve(kBursts * kPiecesPerBurst);
    CollectQuads(quads);
    if (quads.size() != static_cast<std::size_t>(kBursts * kPiecesPerBurst)) {
        state.SkipWithError("the bursts did not emit their 2,000 pieces");
        return;
    }
    for (auto _ : state) {
        bench.Frame();
        CollectQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["particles"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_StepAndCollect2000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
