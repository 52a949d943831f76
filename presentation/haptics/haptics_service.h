#pragma once

#include <atomic>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/config/haptics_config_data_model.h"
#include "host_bridge/host/host_service.h"
#include "presentation/haptics/haptic_custom_shape.h"
#include "presentation/haptics/trigger_haptics_cmd.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace lexiburst {

// The game's haptics over the host's haptic feedback. Requests wait in a
// queue that plays at most one per cooldown of game time, in order, so a
// burst of them is felt as separate taps. Requests may come from any thread;
// they play on the main thread. It has its own on/off switch, apart from the
// player's setting that the one-line command follows.
class HapticsService : public engine::Behaviour, public IHostService {
public:
    static constexpr double HapticCooldownSeconds = 0.05;

    // Without the "haptic_settings" record nothing can be triggered: no
    // conversion or shape is registered.
    void Initialize(std::shared_ptr<bfn::IHapticFeedback> hapticFeedback, std::shared_ptr<bfn::ILogger<>> logger);

    void Trigger(HapticType hapticType);
    // Only ButtonTap has a shape; any other type is logged as an error and
    // plays nothing.
    void Trigger(HapticShapedType hapticShapedType);
    void TriggerCustomShape(const std::vector<HapticCustomShape>& shapes);
    void ChangeHapticState(bool enabled) { isHapticEnabled = enabled; }

    bool IsHapticEnabled() const { return isHapticEnabled; }
    const std::shared_ptr<bfn::IHapticFeedback>& HapticFeedback() const { return haptic; }
    const std::shared_ptr<HapticsConfigDataModel>& SettingsConfig() const { return settingsConfig; }
    std::size_t QueuedCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct HapticRequest {
        HapticType StandardType = HapticType::Selection;
        std::shared_ptr<bfn::IHapticShape> ShapedType;
        bool IsShaped = false;
    };

    void Enqueue(HapticRequest request);
    void Play(const HapticRequest& request);

    std::shared_ptr<bfn::IHapticFeedback> haptic;
    std::shared_ptr<bfn::ILogger<>> logger;
    // Written only while the service is set up or torn down, on the main
    // thread, before and after any other thread may trigger.
    std::map<HapticType, HapticType> hapticConversion;
    std::map<HapticShapedType, std::vector<HapticCustomShape>> hapticShapes;
    std::map<HapticShapedType, HapticType> simplifiedHaptic;
    std::atomic<bool> isHapticEnabled{true};
    std::shared_ptr<HapticsConfigDataModel> settingsConfig;

    mutable std::mutex _lockObject;
    std::deque<HapticRequest> hapticQueue;
    double lastHapticTime = -std::numeric_limits<double>::infinity();
};

}  // namespace lexiburst
