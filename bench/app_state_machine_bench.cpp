// One Tick of an app state machine with three layers stacked, as its owner
// runs it every frame: the reused copy of the stack, each layer's tick of
// its current state, no change pending. Nothing should be allocated here.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "engine/tasks/task.h"
#include "sdk/engagement/flow/state_machine/app_state_layer_builder.h"
#include "sdk/engagement/flow/state_machine/app_state_machine.h"

namespace {

using bfn::flow::AppState;
using bfn::flow::AppStateLayerBuilder;

class CountingState final : public AppState {
public:
    engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
    engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
    void Tick(float deltaTime) override { elapsed += deltaTime; }
    float elapsed = 0.0f;
};

void BM_TickThreeStackedLayers(benchmark::State& state) {
    lexiburst::bench::BenchEngine engine;
    bfn::flow::AppStateMachine machine;
    for (const char* name : {"Menu", "Shop", "Offer"}) {
        auto current = std::make_shared<CountingState>();
        auto other = std::make_shared<CountingState>();
        auto layer = AppStateLayerBuilder::New(current, name)
                         .Connect(current, other, std::make_shared<bfn::flow::AppStateTrigger>())
                         .Exit(other, std::make_shared<bfn::flow::AppStateTrigger>())
                         .Build();
        machine.AddAndPushLayer(layer).Forget();
    }
    if (machine.CurrentLayer()->DisplayName() != "Offer") state.SkipWithError("the layers did not stack");
    for (auto _ : state) machine.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(machine.CurrentState());
}
BENCHMARK(BM_TickThreeStackedLayers);

}  // namespace
