#pragma once

#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// Shows its parent only while infinite lives run, with the time left.
class PlayerInfiniteLivesCountdownCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::Text> countdownText;

    // "mm:ss" of whole minutes and the seconds left over.
    static std::string FormatTimeLeft(int seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool active);
    void ShowTimeLeft(int seconds);

    engine::Subscription _activeChanged;
    engine::Subscription _tick;
};

// Switches two lists of objects by whether infinite lives run; applies the
// state as soon as it becomes active, and every change while it is.
class PlayerInfiniteLivesEnablerCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _activeChanged;
};

// The same switching, applied when it starts and on every change while
// active.
class PlayerInfiniteLivesVisualCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _activeChanged;
};

}  // namespace lexiburst
