#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/platform_plugins.h"

namespace bfn {

class AdManager;

// The singleton of one publisher-signals plug-in class, obtained once by
// its static "getInstance". A platform without the class has no such
// signals (one Info line); a class whose "getInstance" fails logs one error.
// Either way the wrapper then does nothing, so that a missing plug-in never
// takes the ad manager down with it.
class PublisherSignalsWrapper {
public:
    bool Available() const { return static_cast<bool>(javaObject); }
    // "clearAll"; nothing when unavailable.
    void ClearAll();

protected:
    PublisherSignalsWrapper(const char* className, const char* label);
    ~PublisherSignalsWrapper() = default;

    engine::PluginObjectHandle javaObject;
};

class LiftoffPublisherSignals final : public PublisherSignalsWrapper {
public:
    static constexpr const char* ClassName = "com.brightfen.liftoff.LiftoffPublisherSignals";
    LiftoffPublisherSignals() : PublisherSignalsWrapper(ClassName, "liftoff publisher signals") {}

    void SetLast30DaysUserPltvUsd(double value);
};

class InMobiPublisherSignals final : public PublisherSignalsWrapper {
public:
    static constexpr const char* ClassName = "com.brightfen.inmobi.InMobiPublisherSignals";
    InMobiPublisherSignals() : PublisherSignalsWrapper(ClassName, "inmobi publisher signals") {}

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, double value);
    void Set(const std::string& key, std::int32_t value);
};

// Sends the configured publisher signals to the Liftoff and InMobi SDKs.
// Each signal is sent on its own: one that fails is logged and the next
// still goes. Main thread.
class PublisherSignals {
public:
    explicit PublisherSignals(AdManager& adManager) : adManager(adManager) {}

    void SetSignals();
    void ClearSignals();

private:
    AdManager& adManager;
    LiftoffPublisherSignals liftoff;
    InMobiPublisherSignals inMobi;
};

}  // namespace bfn
