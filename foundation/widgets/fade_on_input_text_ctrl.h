#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A hint text that gets out of the player's way: once activated it fades in,
// hides the moment a touch begins and fades back a little after the touch
// ends. Tutorial texts derive from it and subscribe to their own events.
class FadeOnInputTextCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> textParent;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> text;
    float startDelay = 1.0f;
    float delayAfterInput = 0.3f;
    float fadeTime = 0.15f;
    bool activated = false;
    bool paused = false;

    void SetActivated();
    void SetDescription(const std::string& description);
    virtual void ShowText();
    void HideText();
    // A touch is on the screen this frame.
    static bool HasInputThisFrame();

protected:
    void OnEnable() override { SubscribeActions(); }
    void OnDisable() override { UnsubscribeActions(); }
    void Update() override;

    virtual void SubscribeActions() { UnsubscribeActions(); }
    virtual void UnsubscribeActions() {}
    virtual bool IsActive() const { return activated && !paused; }

    bool previousFrameTouchInput = false;

private:
    engine::Routine ShowAfterDelay();
    void FadeIn(float delay);
};

}  // namespace lexiburst
