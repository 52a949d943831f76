#pragma once

#include <cstdint>
#include <memory>

namespace bfn {

class IStartupTimeProvider {
public:
    virtual ~IStartupTimeProvider() = default;
    virtual std::int64_t GetTimeSinceManualStartupMs() const = 0;
    virtual std::int64_t GetTimeSinceProcessLaunchMs() const = 0;

    static std::unique_ptr<IStartupTimeProvider> Create();
};

class StartupTimeProvider final : public IStartupTimeProvider {
public:
    std::int64_t GetTimeSinceManualStartupMs() const override { return 0; }
    std::int64_t GetTimeSinceProcessLaunchMs() const override { return 0; }
};

// Asks the start-up time plug-in at each call. A failure of the plug-in
// throws (engine::PluginError), after its handles are released.
class AndroidStartupTimeProvider final : public IStartupTimeProvider {
public:
    static constexpr const char* PluginClassName = "com.brightfen.StartupTime";
    std::int64_t GetTimeSinceManualStartupMs() const override;
    std::int64_t GetTimeSinceProcessLaunchMs() const override;
};

}  // namespace bfn
