#pragma once

#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Routes pointers to the UI, once per frame in the input step (after input is
// applied): each finger (pointer id = finger id), or the mouse (pointer id
// kMousePointerId, primary button) when no finger is down. For each pointer
// the top-most UI graphic under it is found (UI raycast); a press goes to the
// first pointer-down handler from that object up; moving past the drag
// threshold begins a drag on the first drag handler found at the press; a
// release sends pointer-up, a click when it ends over the object that took
// the press (never for a cancelled touch), and end-drag.
struct EventSystem {
    static constexpr int kMousePointerId = -1;

    // Off: pointers reach no UI, and nothing reads as over UI.
    static inline bool enabled = true;
    // Pixels a pointer must move from its press before a drag begins.
    static inline float pixelDragThreshold = 10.0f;

    // Every UI graphic that takes raycasts under the screen point, top-most
    // first: overlay canvases above camera and world ones, then by sorting
    // layer, sort order and draw order.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

    // Whether the pointer (a finger id, or the mouse) was over a UI object at
    // this frame's routing. False for a finger that is not down.
    static bool IsPointerOverUI(int pointerId = kMousePointerId);
    // The router's data for a pointer seen this frame, or none.
    static const PointerEventData* GetPointerData(int pointerId);

    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* object);

    // The routing step; Input::RunFrameStep calls it.
    static void Process();
    static void Reset();

    // The first object, from start up through its parents, with an enabled
    // component implementing the handler.
    template <typename Handler>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->parent())
            if (!HandlersOn<Handler>(*o).empty()) return o;
        return nullptr;
    }

    // Calls the handler on every enabled component of the object that
    // implements it; false when there is none. What a handler throws is
    // logged and the others still run.
    template <typename Handler, typename Call>
    static bool Execute(SceneObject* target, Call call) {
        if (!target || !target->IsAlive()) return false;
        const auto handlers = HandlersOn<Handler>(*target);
        for (Handler* handler : handlers) {
            try {
                call(*handler);
            } catch (...) {
                Log::Exception(std::current_exception(), "Pointer event on \"" + target->name() + "\"");
            }
        }
        return !handlers.empty();
    }

    // Execute on GetEventHandler(start); returns the object that handled.
    template <typename Handler, typename Call>
    static SceneObject* ExecuteHierarchy(SceneObject* start, Call call) {
        SceneObject* target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler>(target, call);
        return target;
    }

private:
    template <typename Handler>
    static std::vector<Handler*> HandlersOn(const SceneObject& object) {
        std::vector<Handler*> found;
        if (!object.activeInHierarchy()) return found;
        for (Component* component : object.components()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (!handler) continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component); behaviour && !behaviour->enabled())
                continue;
            found.push_back(handler);
        }
        return found;
    }
};

}  // namespace engine
