#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace lexiburst {

// The lives left over the maximum, shown while lives are on.
class PlayerLivesCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> visuals;
    engine::Ref<engine::Text> txtLivesRemaining;
    engine::Ref<engine::Button> btnAddMoreLives;
    engine::Event<> OnLivesChangedEvent;

    // Opens the add-lives panel without actions, unless lives are full or
    // infinite lives run.
    void OnAddMoreClicked();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLives();

    engine::Subscription _livesChanged;
    engine::Subscription _infiniteChanged;
};

class PlayerLivesHeartCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> heartFilled;
    engine::Ref<engine::SceneObject> heartEmpty;

    void SetActive(bool filled);
};

// A row of one heart per life, filled for the lives left. Built once: a
// later change of the maximum keeps the row.
class PlayerLivesBarCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Container;
    engine::Prefab ItemPrefab;

    const std::vector<engine::Ref<PlayerLivesHeartCtrl>>& Hearts() const { return _hearts; }
    void UpdateHearts();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<PlayerLivesHeartCtrl>> _hearts;
    engine::Subscription _livesChanged;
};

// The time to the next life, hidden while lives are full or infinite.
class PlayerLivesCountdownCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtCountdown;

    void UpdateTimerOnAdEnd(int seconds);
    void SetCountdownText(const std::string& text);
    // "mm:ss" of whole minutes and the seconds left over.
    static std::string Format(int seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    engine::Subscription _livesChanged;
    engine::Subscription _tick;
    engine::Subscription _infiniteChanged;
};

}  // namespace lexiburst
