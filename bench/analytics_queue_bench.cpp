// The own-backend sink's cost per event and the queue file's per record:
// every analytics event of the game passes through SendEvent on the main
// thread (conversion, id, append to the file), so it must stay far below a
// frame; the queue's add and dequeue at 10,000 records show that neither
// grows with the queue's length.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/analytics/sinks/binary_queue.h"
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"
#include "sdk/analytics/sinks/host_analytics_data.h"
#include "sdk/core/logging/logger_factory.h"

namespace {

// Host services that never finish the init call, so no upload starts and
// the benchmark measures the sink's own work.
class BenchProxy final : public bfn::IAnalyticsProxy {
public:
    // Handlers are really kept and can be removed by token, but nothing here raises the event.
    engine::NewSubscription AddIdfaUpdatedHandler(std::function<void()> handler) override {
        return _idfa.Add(std::move(handler));
    }
    void RemoveIdfaUpdatedHandler(engine::EventToken token) override { _idfa.Remove(token); }
    bool UpdatingUser() const override { return false; }
    std::optional<std::string> Token() const override { return std::nullopt; }
    // Shares one task with SendAnalyticsEventsAsync; as no code completes its source, whatever
    // awaits either call stays suspended.
    engine::Task<> InitCallTask() override { return _never.GetTask(); }
    engine::Task<> SendAnalyticsEventsAsync(std::string) override { return _never.GetTask(); }
    std::shared_ptr<bfn::ISessionInfo> GetSessionInfo() override { return nullptr; }
    std::shared_ptr<bfn::IAnalyticsData> GetAnalyticsData() override { return _data; }
    void SetAnalyticsData(std::shared_ptr<bfn::IAnalyticsData>) override {}
    bool IsIdfaAuthorized() const override { return false; }
    void InitAppsFlyer() override {}
    std::shared_ptr<bfn::IMemoryInfo> GetMemoryInfo() override { return nullptr; }
    // A fixed time, so reading the clock adds next to nothing to the measured cost.
    engine::DateTime GetDateTimeNowUtc() override { return engine::DateTime::UnixEpoch(); }
    void SendAppsFlyerEvent(const std::string&) override {}
    void InitAdjust() override {}
    void SendAdjustEvent(const std::string&, const bfn::OrderedDictionary<std::string, std::string>&) override {}
    std::shared_ptr<bfn::IAnalyticsConfigData> GetConfigData() override { return nullptr; }
    std::shared_ptr<bfn::IFirebaseConfig> GetFirebaseConfig() override { return nullptr; }

private:
    engine::Event<> _idfa;
    engine::TaskCompletionSource<> _never;
    std::shared_ptr<bfn::HostAnalyticsData> _data = bfn::HostAnalyticsData::Default();
};

// Mixes strings, integers and a float across Data and Payload, so that the conversion of an event
// meets several value types.
std::shared_ptr<bfn::AnalyticsEvent> GameEnd() {
    auto event = std::make_shared<bfn::AnalyticsEvent>();
    event->Name = "Game_End";
    event->Categories = {"GameEnd", "GamePlayCore", "Global"};
    event->Data.Set("argument_value", "win");
    event->Data.Set("session_number", std::int32_t{3});
    event->Payload.Set("level", std::int32_t{12});
    event->Payload.Set("game_round_id", "0b7c5a2e-4f1d-4a8e-9c1b-6d2f3e4a5b6c");
    event->Payload.Set("game_length", 93.5f);
    event->Payload.Set("move_count", std::int32_t{18});
    event->Payload.Set("grid_size", "6x6");
    return event;
}

void BM_SinkSendEvent(benchmark::State& state) {
    // Declared before the sink and so destroyed after it: the engine's data folder is still there
    // while the sink shuts down.
    lexiburst::bench::BenchEngine engineHost;
    // Keeps messages below Warning out of the log, so that writing them does not count as the
    // sink's cost.
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Warning);
    bfn::BrightfenAnalyticsSink sink(bfn::AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*bfn::LoggerFactory::Default()),
                                     std::make_shared<BenchProxy>());
    // Setting up the sink stays outside the timed loop, as does building the event, which is made
    // once and sent again each time.
    sink.Initialize();
    const auto event = GameEnd();
    for (auto _ : state) sink.SendEvent(event);
    state.SetItemsProcessed(state.iterations());
}
// The count is fixed because the loop has no reset: each pass sends one more event to the same
// sink, and a count chosen by the library would vary the amount of queued data between runs.
BENCHMARK(BM_SinkSendEvent)->Iterations(10'000);

void BM_QueueAddThenDequeue(benchmark::State& state) {
    lexiburst::bench::BenchEngine engineHost;
    const std::string record(300, 'r');
    for (auto _ : state) {
        // Removing the old file and opening the queue are not timed. The queue's destructor is,
        // since it runs at the end of the pass with the timer going again.
        state.PauseTiming();
        const auto path = engine::Storage::PersistentDataPath() / "bench_queue";
        // Each pass starts without the last one's records; on the first pass there is no file,
        // which remove reports by returning false, not by throwing.
        std::filesystem::remove(path);
        bfn::BinaryQueue queue(path);
        queue.Initialize();
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i) queue.Add(record);
        // 200 calls of 50 ask for as many records as were added: 10,000, or 3,000,000 bytes of
        // record text.
        for (int i = 0; i < 10'000; i += 50) queue.Dequeue(50);
    }
    // An item is one record both added and dequeued, so the two passes count 20,000 items, not
    // 40,000.
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_QueueAddThenDequeue)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
