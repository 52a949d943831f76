// Stepping a thousand running tweens, a frame at a time: moves, scales,
// curved paths and sequences, endless so every frame steps them all. The
// figure to watch is the time a frame spends on them (under 0.2 ms).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_runner.h"
#include "engine/tweens/tweens.h"

namespace {


// A quarter of each kind; a sequence holds two tweens.
void StartTweens(int count) {
    using engine::Vector3;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::SceneObject::Create("mover" + std::to_string(i));
        engine::Transform& t = object->transform();
        const float offset = static_cast<float>(i % 17);
        switch (i % 4) {
            case 0:
                engine::Tweens::Move(t, {offset, 5, 0}, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Tweens::Scale(t, 1.5f, 0.7f)->SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 2: {
                auto path = engine::Tweens::Path(t, {{offset, 2, 0}, {offset + 2, 0, 0}, {offset, -2, 0}}, 1.3f);
                path->SetPathType(engine::PathType::CatmullRom).SetResolution(10).SetClosed();
                path->SetLookAhead(0.05f, {0, 1, 0});
                path->SetLoops(-1);
                break;
            }
            default: {
                auto sequence = engine::Tweens::Sequence();
                sequence->Append(engine::Tweens::LocalMove(t, {offset, 1, 0}, 0.5f));
                sequence->Append(engine::Tweens::Rotate(t, {0, 0, 90}, 0.5f));
                sequence->SetLoops(-1, engine::LoopType::Yoyo);
                break;
            }
        }
    }
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
    lexiburst::bench::BenchEngine running;
    const int count = static_cast<int>(state.range(0));
    StartTweens(count);
    for (int i = 0; i < 3; ++i) running.Frame();  // every tween has started
    for (auto _ : state) running.Frame();
    state.counters["active"] = engine::Tweens::ActiveCount();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
