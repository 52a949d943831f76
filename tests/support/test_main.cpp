/*
 * Runs the test program and holds the state its tests share. main sends engine log messages to
 * that state and appends a listener, which starts the engine on a new manual clock and an empty
 * folder before each test and shuts it down afterwards. Tests reach the clock, log and folder
 * through TestEnvironment, and EngineTest drives the engine frame by frame.
 */
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

namespace fs = std::filesystem;

namespace {

struct HarnessState {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    LogCapture log;
    fs::path dataDir;
    engine::Log::SinkToken sink = 0;
};

// Built on first use, so the log sink, the listener and the accessors all meet the same object.
HarnessState& State() {
    static HarnessState state;
    return state;
}

// create_directory returns false for a name already taken, so a clash draws another number, up to
// 100 times.
fs::path MakeTempDir() {
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path dir = fs::temp_directory_path() / ("lexiburst-test-" + std::to_string(device()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// Gives every test the same fresh start, whatever the previous test left.
class FreshStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        auto& state = State();
        engine::ResetRegistry::ResetAll();
        // Cleared after the reset, so messages logged during it do not reach the test.
        state.log.Clear();
        state.clock = std::make_shared<engine::ManualClock>();
        state.dataDir = MakeTempDir();
        engine::Engine::Start({state.clock, state.dataDir, TestEnvironment::ResourceRoot()});
    }

    void OnTestEnd(const ::testing::TestInfo& info) override {
        auto& state = State();
        engine::Engine::Shutdown();
        engine::ResetRegistry::ResetAll();
        std::error_code ec;
        // A failed test keeps its folder only when the variable is set, whatever its value.
        if (!info.result()->Failed() || std::getenv("LEXIBURST_KEEP_TEST_DATA") == nullptr) {
            fs::remove_all(state.dataDir, ec);
        }
    }
};

}  // namespace

engine::ManualClock& TestEnvironment::Clock() { return *State().clock; }
LogCapture& TestEnvironment::Log() { return State().log; }
const fs::path& TestEnvironment::DataDir() { return State().dataDir; }

fs::path TestEnvironment::SourceDir() {
    // The environment wins over the compiled-in path, and an empty value counts as unset.
    if (const char* dir = std::getenv("LEXIBURST_SOURCE_DIR"); dir && *dir) return fs::path(dir);
#ifdef LEXIBURST_SOURCE_DIR
    return fs::path(LEXIBURST_SOURCE_DIR);
#else
    return fs::current_path();
#endif
}

fs::path TestEnvironment::ResourceRoot() { return SourceDir() / "resources"; }

// OnTestEnd runs later and calls Shutdown again, so Shutdown must accept a second call.
void EngineTest::TearDown() { engine::Engine::Shutdown(); }

void EngineTest::StepFrame(double dt) {
    // The clock moves first, so the frame already sees the new time.
    clock().Advance(dt);
    engine::Engine::Frame();
}

void EngineTest::StepFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

}  // namespace lexiburst::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& state = lexiburst::test::State();
    state.sink = engine::Log::AddSink(
        [](engine::LogLevel level, const std::string& message) { lexiburst::test::State().log.Record(level, message); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new lexiburst::test::FreshStateListener);
    return RUN_ALL_TESTS();
}
