#pragma once

#include <cstdint>
#include <string>

namespace bfn {

// Telemetry as the host exposes it. Before Initialize every call but
// Initialize only logs that it came too early.
class ITelemetry {
public:
    virtual ~ITelemetry() = default;

    // Applies the current configuration and follows its updates from then on.
    virtual void Initialize() = 0;

    // The performance-trace API, passed to the trace reporter.
    virtual void StartTrace(const std::string& traceName) = 0;
    virtual void StopTrace(const std::string& traceName) = 0;
    virtual void SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) = 0;
    virtual void SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) = 0;

    // The game has shown its first playable screen: the end of the load time.
    virtual void NotifyGameIsPlayable() = 0;
};

}  // namespace bfn
