// What a weak object reference costs: asking a live or a gone target, copying
// a reference, and an object's whole life (its table slot taken and given
// back). Objects are plain engine objects, with no scene around them.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/object.h"

namespace {

struct Plain final : engine::Object {
    int value = 1;
};

void BM_RefGetLive(benchmark::State& state) {
    Plain target;
    const engine::Ref<Plain> ref(&target);
    for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(BM_RefGetLive);

void BM_RefGetGone(benchmark::State& state) {
    engine::Ref<Plain> ref;
    {
        Plain target;
        ref = engine::Ref<Plain>(&target);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(BM_RefGetGone);

// Many references to many targets, read in turn, as a frame's checks are.
void BM_RefGetManyTargets(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> targets;
    std::vector<engine::Ref<Plain>> refs;
    for (int i = 0; i < state.range(0); ++i) {
        targets.push_back(std::make_unique<Plain>());
        refs.emplace_back(targets.back().get());
    }
    for (auto _ : state) {
        int sum = 0;
        for (const auto& ref : refs)
            if (Plain* p = ref.Get()) sum += p->value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefGetManyTargets)->Arg(1000)->Arg(100000);

void BM_RefCopy(benchmark::State& state) {
    Plain target;
    const engine::Ref<Plain> ref(&target);
    for (auto _ : state) {
        engine::Ref<Plain> copy = ref;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_RefCopy);

void BM_ObjectLife(benchmark::State& state) {
    for (auto _ : state) {
        Plain object;
        benchmark::DoNotOptimize(object.value);
    }
}
BENCHMARK(BM_ObjectLife);

}  // namespace
