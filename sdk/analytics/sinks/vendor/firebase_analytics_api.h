#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/tasks/task.h"

namespace bfn {

// What Firebase's start-up check found: only Available lets the vendor be
// used; every other status leaves it off for the run.
enum class FirebaseDependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableDisabled,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// One parameter of a Firebase event: a text, a 64-bit integer or a double.
struct FirebaseParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string Name;
    Value Parameter;

    bool operator==(const FirebaseParameter&) const = default;
};

// The calls the analytics library makes of Firebase Analytics. Vendor
// exceptions are not caught here: the callers decide what a failure means.
class IFirebaseAnalyticsApi {
public:
    virtual ~IFirebaseAnalyticsApi() = default;
    // Checks that Firebase can run on this device, fixing what it can first.
    virtual engine::Task<FirebaseDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

// The desktop has no Firebase: the check reports it missing, so everything
// that waits for it stays inert, and the other calls do nothing.
class DesktopFirebaseAnalyticsApi final : public IFirebaseAnalyticsApi {
public:
    engine::Task<FirebaseDependencyStatus> CheckAndFixDependenciesAsync() override {
        return engine::Task<FirebaseDependencyStatus>::FromResult(FirebaseDependencyStatus::UnavailableMissing);
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<FirebaseParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

// The Firebase Analytics back-end in use: the desktop one unless a test sets
// another. Main thread only.
struct FirebaseAnalyticsApi {
    // Never null.
    static std::shared_ptr<IFirebaseAnalyticsApi> Instance() { return _instance; }
    // Null puts the desktop back-end back.
    static void SetInstance(std::shared_ptr<IFirebaseAnalyticsApi> api) {
        _instance = api ? std::move(api) : std::make_shared<DesktopFirebaseAnalyticsApi>();
    }

private:
    static inline std::shared_ptr<IFirebaseAnalyticsApi> _instance = std::make_shared<DesktopFirebaseAnalyticsApi>();
    static inline bool _registered = engine::ResetRegistry::Register([] { SetInstance(nullptr); });
};

}  // namespace bfn
