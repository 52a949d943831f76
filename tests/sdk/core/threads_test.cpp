/*
 * Runs a file data source and the logger factory from several threads at once and checks that what
 * they share stays consistent. Worker threads only count failures or fill their own slot; the
 * expectations run after the joins, when nothing is being written any more.
 */
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/data/file_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using sdk_test::ProfileData;

class SdkThreadsTest : public lexiburst::test::EngineTest {};

TEST_F(SdkThreadsTest, LoadsDuringSavesAlwaysSeeAWholeRecord) {
    // The default record covers loads that run before the first save, so a null result counts as
    // bad at any time.
    bfn::FileDataSource<ProfileData> source(dataDir() / "Profile" / "ProfileData.json", std::make_shared<ProfileData>());
    // Atomic because two saving threads can raise the event at the same time.
    std::atomic<int> updates{0};
    source.AddUpdatedHandler([&](std::shared_ptr<ProfileData>) { ++updates; });
    std::atomic<int> badLoads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, since the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Threads 0 and 2 save while 1 and 3 load, 50 times each.
                if (t % 2 == 0) {
                    auto record = std::make_shared<ProfileData>();
                    record->_coins = t * 1000 + i;
                    // The length runs from 100 to 149, so files differ in size and a read that
                    // mixed two saves would be likely to fail to parse.
                    record->_playerName = std::string(100 + i, 'x');
                    if (source.Save(record).IsError()) ++badLoads;
                } else {
                    const auto result = source.Load();
                    if (result.IsError() || !result.Result) ++badLoads;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(badLoads.load(), 0);
    // Two saving threads with 50 saves each: one update per save, none merged or lost.
    EXPECT_EQ(updates.load(), 100);
}

TEST_F(SdkThreadsTest, LoggersAskedFromManyThreadsAreOnePerPrefix) {
    auto factory = bfn::LoggerFactory::Default();
    // Sized up front with one slot per thread, so no two threads write the same element and the
    // vector never reallocates.
    std::vector<std::shared_ptr<bfn::ILogger<>>> seen(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                seen[t] = factory->GetLogger({"BFNSDK", "Threads"});
                // One thread keeps switching the level while the others fetch and use the logger.
                if (t == 0) factory->Settings().SetLogLevel(i % 2 ? bfn::LogLevel::Info : bfn::LogLevel::Error);
                (void)seen[t]->Info();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The set drops equal pointers, so a size of 1 means all eight threads ended with the same
    // logger.
    EXPECT_EQ(std::set<std::shared_ptr<bfn::ILogger<>>>(seen.begin(), seen.end()).size(), 1u);
}

}  // namespace
