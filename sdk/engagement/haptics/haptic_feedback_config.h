#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bfn {

// Which devices may vibrate with amplitudes and what to do otherwise: the
// JSON resource "HapticFeedbackConfig" ("excludedManufacturers",
// "trustedDevices", "fallback" 0-2, "minPhase", "frequency", "muted").
class HapticFeedbackConfig {
public:
    enum class Fallback : std::int32_t { OnOffSimulation = 0, ShortBuzz = 1, None = 2 };

    const std::vector<std::string>& ExcludedManufacturers() const { return excludedManufacturers; }
    const std::vector<std::string>& TrustedDevices() const { return trustedDevices; }
    Fallback FallbackStrategy() const { return fallback; }
    // Settings of an editor-side player; no device path reads them.
    float MinPhase() const { return minPhase; }
    float Frequency() const { return frequency; }
    bool IsMuted() const { return muted; }

    std::vector<std::string> excludedManufacturers;
    std::vector<std::string> trustedDevices;
    Fallback fallback = Fallback::OnOffSimulation;
    float minPhase = 0.5f;
    float frequency = 150.0f;
    bool muted = true;
};

struct HapticFeedbackConfigProvider {
    static constexpr const char* ResourceName = "HapticFeedbackConfig";
    // The packaged record, or the defaults when there is none. A member of the
    // wrong type or out of range keeps its default.
    static HapticFeedbackConfig GetHapticFeedbackConfig();
};

}  // namespace bfn
