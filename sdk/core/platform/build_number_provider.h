#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/application.h"
#include "engine/core/reset_registry.h"

namespace bfn {

class IBuildNumberProvider {
public:
    virtual ~IBuildNumberProvider() = default;
    virtual std::string BuildNumber() const = 0;
};

// The installed app's version code, asked of the platform on every read:
// the engine player's current activity, its package manager, the package
// information of this app (flags 0) and its "versionCode". A failure of the
// bridge throws (engine::PluginError) after every handle is released.
class AndroidBuildNumberProvider final : public IBuildNumberProvider {
public:
    // The engine player's class on the bridge, with its static "currentActivity".
    static constexpr const char* PlayerClassName = "com.brightfen.engine.EnginePlayer";
    std::string BuildNumber() const override;
};

class DummyBuildNumberProvider final : public IBuildNumberProvider {
public:
    std::string BuildNumber() const override { return {}; }
};

struct BuildNumberProvider {
    // The phone asks its package manager; a desktop build has no version code to report.
    static std::unique_ptr<IBuildNumberProvider> Create() {
        if (engine::Application::platform == engine::RuntimePlatform::Android)
            return std::make_unique<AndroidBuildNumberProvider>();
        return std::make_unique<DummyBuildNumberProvider>();
    }
    // Made on first use; asked anew on every read.
    static std::string BuildNumber();

private:
    static inline std::mutex _mutex;
    static inline std::shared_ptr<IBuildNumberProvider> _instance;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _instance.reset();
    });
};

}  // namespace bfn
