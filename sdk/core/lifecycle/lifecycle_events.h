#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"

namespace bfn {

using ApplicationPauseEventHandler = std::function<void(bool paused)>;
using ApplicationFocusEventHandler = std::function<void(bool hasFocus)>;
// The frame's delta in seconds, scaled by the engine's time scale.
using UpdateEventHandler = std::function<void(float deltaTime)>;

// Any wait a routine can hand to the engine.
using YieldInstruction =
    std::variant<engine::NextFrame, engine::WaitForFrames, engine::WaitForSeconds, engine::WaitForSecondsRealtime,
                 engine::WaitForEndOfFrame, engine::WaitForFixedUpdate, engine::WaitUntil, engine::WaitWhile,
                 std::shared_ptr<engine::CustomYieldInstruction>>;

// The engine's pause, focus and per-frame callbacks as events. Handlers may
// be added and removed from any thread (removing an unknown token does
// nothing); events are raised on the main thread, in subscription order.
class ILifecycleEvents {
public:
    virtual ~ILifecycleEvents() = default;

    virtual engine::NewSubscription AddApplicationPauseHandler(ApplicationPauseEventHandler handler) = 0;
    virtual void RemoveApplicationPauseHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddApplicationFocusHandler(ApplicationFocusEventHandler handler) = 0;
    virtual void RemoveApplicationFocusHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddUpdateHandler(UpdateEventHandler handler) = 0;
    virtual void RemoveUpdateHandler(engine::EventToken token) = 0;

    // Completes with true once the engine has honoured the wait. Canceled if
    // the lifecycle object stops its routines first (it is inactive or gone).
    virtual engine::Task<bool> AsyncYieldInstruction(YieldInstruction yieldInstruction) = 0;
};

class LifecycleEvents final : public engine::Behaviour, public ILifecycleEvents {
public:
    engine::NewSubscription AddApplicationPauseHandler(ApplicationPauseEventHandler handler) override;
    void RemoveApplicationPauseHandler(engine::EventToken token) override;
    engine::NewSubscription AddApplicationFocusHandler(ApplicationFocusEventHandler handler) override;
    void RemoveApplicationFocusHandler(engine::EventToken token) override;
    engine::NewSubscription AddUpdateHandler(UpdateEventHandler handler) override;
    void RemoveUpdateHandler(engine::EventToken token) override;

    engine::Task<bool> AsyncYieldInstruction(YieldInstruction yieldInstruction) override;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::ThreadSafeEvent<bool> _applicationPauseEvent;
    engine::ThreadSafeEvent<bool> _applicationFocusEvent;
    engine::ThreadSafeEvent<float> _updateEvent;
};

// Every lifecycle source of the program is made this way, once.
struct LifecycleEventsFactory {
    static constexpr const char* SceneObjectName = "host_engine_events";

    // A new scene object "host_engine_events" that survives scene loads,
    // carrying a new T.
    template <typename T>
    static T* CreateAsComponentOnNewSceneObject();
};

}  // namespace bfn

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

template <typename T>
T* bfn::LifecycleEventsFactory::CreateAsComponentOnNewSceneObject() {
    engine::SceneObject* object = engine::SceneObject::Create(SceneObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}
