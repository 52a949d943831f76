/*
 * Checks the key and value store that the crash report handler keeps for the whole process: the
 * last write wins, writes from several threads all land, and a registry reset empties it. The
 * store is static, so the tests that compare the whole map or its size need it to be empty when
 * they start.
 */
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/crash_report_handler.h"
#include "engine/core/reset_registry.h"

namespace {

using engine::CrashReportHandler;

TEST(CrashReportHandlerTest, TheLastValueOfAKeyWinsAndUnsetKeysReadAsNothing) {
    CrashReportHandler::SetUserMetadata("ad_type", "interstitial");
    CrashReportHandler::SetUserMetadata("network", "admob");
    CrashReportHandler::SetUserMetadata("ad_type", "rewarded");
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("ad_type"), "rewarded");
    // An unset key gives an empty optional, which a caller can tell apart from a key set to an
    // empty string.
    EXPECT_FALSE(CrashReportHandler::GetUserMetadata("idfa").has_value());
    EXPECT_EQ(CrashReportHandler::UserMetadata(),
              (std::map<std::string, std::string>{{"ad_type", "rewarded"}, {"network", "admob"}}));
}

TEST(CrashReportHandlerTest, KeysSetFromManyThreadsAreAllKept) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes it while earlier threads
        // are still running.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                CrashReportHandler::SetUserMetadata("key_" + std::to_string(t) + "_" + std::to_string(i), std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    // Thread number and index make each key unique, so 4 * 200 writes must leave 800 entries; a
    // lost write would show in the count.
    EXPECT_EQ(CrashReportHandler::UserMetadata().size(), 800u);
    EXPECT_EQ(CrashReportHandler::GetUserMetadata("key_3_199"), "199");
}

TEST(CrashReportHandlerTest, AProgramResetForgetsTheMetadata) {
    CrashReportHandler::SetUserMetadata("idfv", "device-9");
    // The handler is not called directly: the registry has to reach it.
    engine::ResetRegistry::ResetAll();
    EXPECT_TRUE(CrashReportHandler::UserMetadata().empty());
}

}  // namespace
