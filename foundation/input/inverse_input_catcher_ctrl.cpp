/*
 * Polls the first touch each frame and, when no ray-cast hit is listed, raises AnyInput with
 * pointer data it fills in itself.
 */
#include "foundation/input/inverse_input_catcher_ctrl.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void InverseInputCatcherCtrl::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    const auto hits = engine::EventSystem::RaycastAll(touch.position);
    // Looks at the hits in full, not just the first: a listed object covered by an unlisted one
    // still holds the event back.
    for (const auto& hit : hits) {
        const engine::SceneObject* object = hit.object.Get();
        if (!object) continue;
        const bool listed = std::any_of(inputCatchers.begin(), inputCatchers.end(),
                                        [object](const auto& catcher) { return catcher.Get() == object; });
        if (listed) return;
    }
    engine::PointerEventData data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = touch.position;
    // A touch over no UI also counts as outside; its event carries the position but no object.
    if (!hits.empty()) {
        data.pointerCurrentRaycast = hits.front();
        data.pointerEnter = hits.front().object;
    }
    AnyInput.Raise(data);
}

}  // namespace lexiburst
