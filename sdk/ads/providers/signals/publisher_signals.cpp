/*
 * Forwards publisher signals from the ads configuration to two network plug-ins through their Java
 * singletons. Each wrapper looks its singleton up once, at construction, and its calls do nothing
 * if that failed. Setting signals reads the current configuration, converts each configured value
 * and passes it on under the plug-in's own key; session depths are the exception, since the
 * configuration only names them and their values come from the ad manager's statistics. Errors are
 * caught per signal, so one bad value does not stop the rest.
 */
#include "sdk/ads/providers/signals/publisher_signals.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

constexpr const char* LogTag = "[BFNSDK][Ads][PublisherSignals]";

// Numbers as they are; text that reads wholly as a number too.
double ToDouble(const engine::Json& value, const std::string& key) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        if (const auto parsed = engine::ParseDoubleInvariant(value.get_ref<const std::string&>())) return *parsed;
    }
    // Thrown inside the signal's own guard, so the message is logged and only this signal is
    // skipped.
    throw std::invalid_argument("the signal \"" + key + "\" is not a number: " + engine::DumpJson(value));
}

// A string is passed without its JSON quotes; any other value goes as its JSON text, so the number
// 3 becomes "3".
std::string ToText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
}

// The pointer leads into the map held by the signals and is valid only as long as they are; null
// means the key is not configured.
const engine::Json* Find(const Signals& signals, const char* key) {
    const auto it = signals.Server.find(key);
    return it == signals.Server.end() ? nullptr : &it->second;
}

bool Lists(const Signals& signals, const char* name) {
    return std::find(signals.Client.begin(), signals.Client.end(), name) != signals.Client.end();
}

// Runs the action at once, before returning, which is why callers may capture locals by reference.
// Only exceptions derived from std::exception are stopped here.
template <typename Send>
void Guarded(const char* what, Send send) {
    try {
        send();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, std::string(LogTag) + " " + what);
    }
}

}  // namespace

PublisherSignalsWrapper::PublisherSignalsWrapper(const char* className, const char* label) {
    // Checked before the lookup, so that a platform without the plug-in gives an information line
    // and not an error.
    if (!engine::PlatformPlugins::HasClass(className)) {
        Log::Info(std::string("[BFNSDK][Ads] ") + label + " is not available on this platform");
        return;
    }
    try {
        engine::PluginClassHandle type = engine::PlatformPlugins::FindClass(className);
        javaObject = type.CallStatic<engine::PluginObjectHandle>("getInstance");
        // A null singleton is turned into an exception to share the failure path below.
        if (!javaObject) throw engine::PluginError(std::string(className) + ".getInstance gave no object");
    } catch (const std::exception& e) {
        // Leaves the handle empty, the state that every call of the wrapper tests before it
        // reaches the plug-in.
        javaObject = engine::PluginObjectHandle();
        Log::Error(std::string(LogTag) + " " + label + " are off: " + e.what());
    }
}

void PublisherSignalsWrapper::ClearAll() {
    if (javaObject) javaObject.Call("clearAll");
}

void LiftoffPublisherSignals::SetLast30DaysUserPltvUsd(double value) {
    if (javaObject) javaObject.Call("setLast30DaysUserPltvUsd", value);
}

void InMobiPublisherSignals::Set(const std::string& key, const std::string& value) {
    if (javaObject) javaObject.Call("set", key, value);
}

void InMobiPublisherSignals::Set(const std::string& key, double value) {
    if (javaObject) javaObject.Call("set", key, value);
}

// Kept apart from the double overload so that a whole number reaches the plug-in as an integer.
void InMobiPublisherSignals::Set(const std::string& key, std::int32_t value) {
    if (javaObject) javaObject.Call("set", key, value);
}

void PublisherSignals::SetSignals() {
    Guarded("SetSignals", [&] {
        // This copy of the pointer keeps the configuration alive while the pointers into its maps
        // are in use below.
        const std::shared_ptr<AdsConfig> config = adManager.Config();
        if (!config) return;
        const PublisherSignalsSettings& settings = config->PublisherSignals;
        if (const engine::Json* value = Find(settings.Liftoff, "ltv_normalised_360"))
            Guarded("ltv_normalised_360", [&] {
                liftoff.SetLast30DaysUserPltvUsd(ToDouble(*value, "ltv_normalised_360"));
            });
        const Signals& inMobiSignals = settings.InMobi;
        if (const engine::Json* value = Find(inMobiSignals, "acquisition_source"))
            Guarded("acquisition_source", [&] { inMobi.Set("ua_type", ToText(*value)); });
        // A CPM is the price of a thousand impressions, so dividing by 1000 gives the price of
        // one: 5.0 is sent as 0.005. The rewarded value below is treated the same way.
        if (const engine::Json* value = Find(inMobiSignals, "avg_cpm_last_10_inter"))
            Guarded("avg_cpm_last_10_inter",
                    [&] { inMobi.Set("abp_10_int", ToDouble(*value, "avg_cpm_last_10_inter") / 1000.0); });
        if (const engine::Json* value = Find(inMobiSignals, "avg_cpm_last_10_rv"))
            Guarded("avg_cpm_last_10_rv",
                    [&] { inMobi.Set("abp_10_rew", ToDouble(*value, "avg_cpm_last_10_rv") / 1000.0); });
        // Client signals are only names in the configuration: being listed switches the signal on,
        // and the value is read from the statistics at this moment.
        if (Lists(inMobiSignals, "session_depth_inter"))
            Guarded("session_depth_inter", [&] { inMobi.Set("s_dep_int", adManager.Stats().InterstitialShowCount); });
        if (Lists(inMobiSignals, "session_depth_rv"))
            Guarded("session_depth_rv", [&] { inMobi.Set("s_dep_rew", adManager.Stats().RewardedShowCount); });
    });
}

void PublisherSignals::ClearSignals() {
    Guarded("ClearSignals", [&] {
        // One network's failure leaves the other's signals cleared.
        Guarded("liftoff clearAll", [&] { liftoff.ClearAll(); });
        Guarded("inmobi clearAll", [&] { inMobi.ClearAll(); });
    });
}

}  // namespace bfn
