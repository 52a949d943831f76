/*
 * Declares the Android implementation of the haptics interface together with the silent
 * implementation used where nothing can vibrate. AndroidFeedback passes capability queries and
 * StopAll straight to the native wrapper and leaves typed-haptic support to a separate player,
 * which either calls the plug-in's own trigger or replays shapes registered beforehand. The
 * factory gathers proxy, wrapper and configuration in one context, which its selection steps read.
 * The shape builder has to exist before the typed-haptics player, because the fallback player
 * registers its shapes through it. The iOS factory also returns NoFeedback from here when its
 * native side reports no support.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/engagement/haptics/android_native_wrapper.h"
#include "sdk/engagement/haptics/haptic_feedback.h"
#include "sdk/engagement/haptics/haptic_feedback_config.h"
#include "sdk/engagement/haptics/shape_builders.h"

namespace bfn {

// Plays the typed haptics.
class IAndroidUiHaptic {
public:
    virtual ~IAndroidUiHaptic() = default;
    virtual void TriggerHaptic(HapticType type) = 0;
    virtual bool IsUiHapticSupported() const = 0;
};

// The plug-in's own "trigger".
class AndroidUiHaptic final : public IAndroidUiHaptic {
public:
    // The helper must not be null, since it is dereferenced on each trigger without a check.
    explicit AndroidUiHaptic(std::shared_ptr<IAndroidNativeWrapper> helper) : _helper(std::move(helper)) {}
    // The player has no proxy and so cannot consult the enabled switch; a call that gets this far
    // goes to the plug-in.
    void TriggerHaptic(HapticType type) override { _helper->Trigger(type); }
    bool IsUiHapticSupported() const override { return true; }

private:
    std::shared_ptr<IAndroidNativeWrapper> _helper;
};

// One shape per type, registered through the shared builder at once.
class AndroidUiHapticFallback final : public IAndroidUiHaptic {
public:
    AndroidUiHapticFallback(std::shared_ptr<IAndroidNativeWrapper> helper, std::shared_ptr<BaseShapeBuilder> builder);
    void TriggerHaptic(HapticType type) override;
    // False means that the platform does not play typed haptics itself; TriggerHaptic is still
    // there to play the registered substitutes.
    bool IsUiHapticSupported() const override { return false; }

    // The reference points into this object, so it must not outlive the player.
    const std::map<HapticType, std::shared_ptr<IHapticShape>>& FallbackHapticShapes() const { return _fallbackHapticShapes; }

private:
    std::shared_ptr<IAndroidNativeWrapper> _helper;
    // Holds at most one shape for a type. Keeping the registered shapes lets a type be played
    // again without another registration.
    std::map<HapticType, std::shared_ptr<IHapticShape>> _fallbackHapticShapes;
};

class AndroidFeedback final : public IHapticFeedback {
public:
    // Shape ids are handed out by the wrapper that registered them, so helper, builder and
    // uiHaptic belong over the same wrapper.
    AndroidFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IAndroidNativeWrapper> helper,
                    std::shared_ptr<BaseShapeBuilder> builder, std::shared_ptr<IAndroidUiHaptic> uiHaptic);

    bool HapticFeedbackEnabled() const override;
    void SetHapticFeedbackEnabled(bool enabled) override;
    // Nothing is cached here: with AndroidNativeWrapper, each read is a call across the plug-in
    // bridge, and its errors reach the caller.
    bool IsHapticSupported() const override { return _helper->IsHapticSupported(); }
    bool IsHapticAmplitudeSupported() const override { return _helper->IsAmplitudeSupported(); }
    // The answer depends on which player was injected, not on whether the device has a vibrator.
    bool IsHapticUiSupported() const override { return _uiHaptic->IsUiHapticSupported(); }
    void Trigger(HapticType type) override;
    void TriggerRaw(int duration, float scale) override;
    void TriggerShape(const std::shared_ptr<IHapticShape>& shape) override;
    // Does not look at the enabled switch, so a running vibration can be stopped even after
    // haptics have been turned off.
    void StopAll() override { _helper->StopVibrating(); }
    std::shared_ptr<IShapeBuilder> BuildNewShape() override;

    const std::shared_ptr<BaseShapeBuilder>& ShapeBuilder() const { return _builder; }
    const std::shared_ptr<IAndroidUiHaptic>& UiHaptic() const { return _uiHaptic; }

private:
    std::shared_ptr<IHapticFeedbackProxy> _proxy;
    std::shared_ptr<IAndroidNativeWrapper> _helper;
    std::shared_ptr<BaseShapeBuilder> _builder;
    std::shared_ptr<IAndroidUiHaptic> _uiHaptic;
};

// A device without haptics: everything is silent and the switch reads off.
class NoFeedback final : public IHapticFeedback {
public:
    explicit NoFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy) : _proxy(std::move(proxy)) {}

    static const std::shared_ptr<IShapeBuilder>& EmptyBuilder();
    static const std::shared_ptr<IHapticShape>& EmptyShape();

    // Fixed to false whatever the host's data hold, so reading the switch after setting it to true
    // still gives false.
    bool HapticFeedbackEnabled() const override { return false; }
    void SetHapticFeedbackEnabled(bool enabled) override;
    bool IsHapticSupported() const override { return false; }
    bool IsHapticAmplitudeSupported() const override { return false; }
    bool IsHapticUiSupported() const override { return false; }
    void Trigger(HapticType) override {}
    void TriggerRaw(int, float) override {}
    void TriggerShape(const std::shared_ptr<IHapticShape>&) override {}
    void StopAll() override {}
    // The caller gets shared ownership of the builder that EmptyBuilder refers to, not a builder
    // of its own.
    std::shared_ptr<IShapeBuilder> BuildNewShape() override { return EmptyBuilder(); }

private:
    std::shared_ptr<IHapticFeedbackProxy> _proxy;
};

// Probes the device once and picks the builder and the typed-haptics player.
struct AndroidFeedbackFactory {
    static constexpr int MinUiHapticApiLevel = 30;

    // Keeps the configuration by value, so the steps that take a context work from the same
    // settings without loading the resource again.
    struct FeedbackCreationContext {
        std::shared_ptr<IHapticFeedbackProxy> Proxy;
        std::shared_ptr<IAndroidNativeWrapper> NativeWrapper;
        HapticFeedbackConfig HapticsConfig;
        // Starts as false, so a context whose device check has not been filled in counts as not
        // valid.
        bool IsValidManufacturer = false;
    };

    static std::shared_ptr<IHapticFeedback> Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy);
    // The same decision over a given wrapper and device model.
    static std::shared_ptr<IHapticFeedback> Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy,
                                                   std::shared_ptr<IAndroidNativeWrapper> wrapper,
                                                   const std::string& deviceModel);

    // The const proxy gives access to the loggers only; GetData and SetData are not const, so this
    // check cannot read or change the stored switch.
    static bool IsValidDevice(const std::string& manufacturer, const std::string& device, const IHapticFeedbackProxy& proxy);
    static bool ShouldReturnNoFeedback(const FeedbackCreationContext& context);
    static std::shared_ptr<BaseShapeBuilder> CreateShapeBuilder(const FeedbackCreationContext& context);
    // Takes the builder because AndroidUiHapticFallback needs one at construction.
    static std::shared_ptr<IAndroidUiHaptic> CreateUiHaptic(const FeedbackCreationContext& context,
                                                            const std::shared_ptr<BaseShapeBuilder>& builder);
};

struct HapticFeedbackFactory {
    // The device's feedback; a plug-in class or method missing at creation is
    // logged at error level and gives NoFeedback.
    static std::shared_ptr<IHapticFeedback> Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy);
};

}  // namespace bfn
