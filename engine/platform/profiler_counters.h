#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The engine's named measurement counters. One exists today:
// "System Used Memory", the process's resident memory in bytes (read from
// the kernel on Linux). Readers sample a counter through a ProfilerRecorder.
struct ProfilerCounters {
    static constexpr const char* SystemUsedMemory = "System Used Memory";

    using Source = std::function<std::optional<std::int64_t>()>;

    // The counter's value now; nothing for an unknown counter or when the
    // platform cannot say.
    static std::optional<std::int64_t> Read(std::string_view counter);

    // Puts a source in place of the platform's for that counter (tests);
    // nullptr gives the platform's back. A reset restores them all.
    static void SetSource(std::string counter, Source source);
};

// "VmRSS:    123456 kB" of /proc/<pid>/status, in bytes.
std::optional<std::int64_t> ParseResidentBytes(std::string_view procStatus);

// Samples one counter while running. Only its last sample is kept.
class ProfilerRecorder {
public:
    explicit ProfilerRecorder(std::string counter) : _counter(std::move(counter)) {}

    void Start() { _running = true; }
    void Stop() { _running = false; }
    bool IsRunning() const { return _running; }

    // The counter as of this call while running; 0 when stopped or when the
    // counter has no value.
    std::int64_t LastValue() const;

private:
    std::string _counter;
    bool _running = false;
};

}  // namespace engine
