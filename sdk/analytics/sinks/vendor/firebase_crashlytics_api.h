#pragma once

#include <memory>
#include <string>

#include "engine/core/reset_registry.h"

namespace bfn {

// The call crash reporting makes of Firebase Crashlytics. Firebase must have
// passed its start-up check first (see FirebaseInitializer).
class IFirebaseCrashlyticsApi {
public:
    virtual ~IFirebaseCrashlyticsApi() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

// The desktop has no Crashlytics: keys go nowhere.
class DesktopFirebaseCrashlyticsApi final : public IFirebaseCrashlyticsApi {
public:
    void SetCustomKey(const std::string&, const std::string&) override {}
};

// The Crashlytics back-end in use: the desktop one unless a test sets
// another. Main thread only.
struct FirebaseCrashlyticsApi {
    // Never null.
    static std::shared_ptr<IFirebaseCrashlyticsApi> Instance() { return _instance; }
    // Null puts the desktop back-end back.
    static void SetInstance(std::shared_ptr<IFirebaseCrashlyticsApi> api) {
        _instance = api ? std::move(api) : std::make_shared<DesktopFirebaseCrashlyticsApi>();
    }

private:
    static inline std::shared_ptr<IFirebaseCrashlyticsApi> _instance =
        std::make_shared<DesktopFirebaseCrashlyticsApi>();
    static inline bool _registered = engine::ResetRegistry::Register([] { SetInstance(nullptr); });
};

}  // namespace bfn
