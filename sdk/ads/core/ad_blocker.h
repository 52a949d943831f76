#pragma once

#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace bfn {

class IAdManager;

// Covers the screen while a full-screen ad is being opened, so no press
// reaches the game underneath. The last one created is Instance.
class AdBlocker : public engine::Behaviour {
public:
    // The full-screen button; its object is what is switched on and off.
    engine::Ref<engine::Button> button;

    static AdBlocker* Instance() { return _instance.Get(); }

    void Awake() override;
    void Start() override { ListenToButton(); }
    void OnDestroy() override;
    void EnableAdBlocker();
    void DisableAdBlocker();

private:
    void OnButtonClicked();
    // The button may be set after the behaviour woke: listen once it is.
    void ListenToButton();

    engine::Subscription clicked;
    static inline engine::Ref<AdBlocker> _instance;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

class IAdBlocker {
public:
    virtual ~IAdBlocker() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

// Switches the scene's blocker on from will-be-shown to was-shown. Every
// failure is swallowed: a scene without a blocker changes nothing.
class DefaultAdBlocker final : public IAdBlocker {
public:
    explicit DefaultAdBlocker(IAdManager& adManager);
    void Enable() override;
    void Disable() override;

private:
    engine::Subscription willBeShown;
    engine::Subscription wasShown;
};

}  // namespace bfn
