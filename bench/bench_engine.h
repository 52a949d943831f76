#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/reset_registry.h"

namespace lexiburst::bench {

// A running engine on a manual clock with a fresh data folder, shut down
// and reset when the benchmark ends, so repetitions start alike.
class BenchEngine {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit BenchEngine(const std::filesystem::path& resourceRoot = {}) {
        engine::ResetRegistry::ResetAll();
        _data = std::filesystem::temp_directory_path() /
                ("lexiburst-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(_data);
        engine::EngineOptions options;
        options.clock = _clock;
        options.persistentDataPath = _data;
        if (!resourceRoot.empty()) options.resourceRoot = resourceRoot;
        engine::Engine::Start(options);
    }
    ~BenchEngine() {
        engine::Engine::Shutdown();
        engine::ResetRegistry::ResetAll();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    void Frame() {
        _clock->Advance(kFrame);
        engine::Engine::Frame();
    }

    // The engine's persistent data folder, for saves a benchmark starts from.
    const std::filesystem::path& dataFolder() const { return _data; }

private:
    std::shared_ptr<engine::ManualClock> _clock = std::make_shared<engine::ManualClock>();
    std::filesystem::path _data;
};

}  // namespace lexiburst::bench
