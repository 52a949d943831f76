/*
 * Moves mission displays from a generator to their matching HUD elements, one routine per display.
 * Each routine waits, moves its display into a shared container, launches the arc and scale moves,
 * then reveals the HUD's own display and destroys the flying one. The routines run on a shared
 * host and reach objects through Refs, which they check again after each wait.
 */
#include "round/mission_hud/fly_missions_to_hud_ctrl.h"

#include <memory>

#include "board/tiles/arc_move_command_ctrl.h"
#include "board/tiles/scale_command_ctrl.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/waits/coroutine_helper.h"

namespace lexiburst {

namespace {

// The mean of the width and height ratios of target to display: how much
// the display grows or shrinks to take the target's place.
float SizeRatio(const engine::SceneObject& display, const engine::SceneObject& target) {
    const auto* from = display.GetComponent<engine::RectTransform>();
    const auto* to = target.GetComponent<engine::RectTransform>();
    if (!from || !to) return 1.0f;
    const engine::Vector2 fromSize = from->size();
    const engine::Vector2 toSize = to->size();
    // An empty source would divide by zero, so it keeps its scale.
    if (fromSize.x <= 0.0f || fromSize.y <= 0.0f) return 1.0f;
    // From 200x100 to 50x50 the ratios are 0.25 and 0.5, giving 0.375.
    return (toSize.x / fromSize.x + toSize.y / fromSize.y) * 0.5f;
}

}  // namespace

void FlyMissionsToHudCtrl::FlyMissionsToHud() {
    MissionDisplayGeneratorCtrl* generator = missionGenerator.Get();
    if (!generator) return;
    int index = 0;
    for (MissionUIDisplayCtrl* display : generator->MissionDisplays()) {
        const auto& mission = display->CurrentMission();
        engine::Transform* target = nullptr;
        // Skipped missions do not advance the index, so they leave no gap in the rhythm: at 0.1
        // seconds apart the flights that do start get delays of 0, 0.1 and 0.2.
        if (!mission || !HudElementRegistry::TryGetElement(mission->MissionTileUiGuid, target)) continue;
        Flight flight{this, display, target->sceneObject(), detachedMissionsContainer, initialDelay,
                      secondsBetweenEachMission * static_cast<float>(index)};
        ++index;
        CoroutineHelper::Instance().StartRoutine(Fly(std::move(flight)));
    }
}

// Every step asks again whether what it touches is still there: the scene
// may unload mid-flight, and the flight then ends quietly.
engine::Routine FlyMissionsToHudCtrl::Fly(Flight flight) {
    if (flight.initialDelay > 0.0f) {
        co_await engine::WaitForSeconds{flight.initialDelay};
        if (FlyMissionsToHudCtrl* owner = flight.owner.Get()) owner->onMissionsFly.Raise();
    }
    MissionUIDisplayCtrl* display = flight.display.Get();
    if (!display) co_return;
    display->sceneObject()->SetParent(flight.container.Get(), true);
    display->sceneObject()->transform().localPosition.z = 0.0f;
    // A wait of 0 would still cost a frame: the first flight leaves at once.
    if (flight.delay > 0.0f) co_await engine::WaitForSeconds{flight.delay};

    // Shared with the arc's callback, which may still fire after this routine has ended.
    auto landed = std::make_shared<bool>(false);
    Launch(flight, landed);
    // Also ends when the display is destroyed in mid-flight, as its arc might then never report;
    // Land is skipped in that case.
    engine::WaitUntil arrival{[landed, display = flight.display] { return *landed || !display.Get(); }};
    co_await std::move(arrival);
    if (*landed) Land(flight);
    if (MissionUIDisplayCtrl* flying = flight.display.Get()) engine::Destroy(flying->sceneObject());
}

void FlyMissionsToHudCtrl::Launch(const Flight& flight, const std::shared_ptr<bool>& landed) {
    MissionUIDisplayCtrl* display = flight.display.Get();
    engine::SceneObject* target = flight.target.Get();
    engine::SceneObject* container = flight.container.Get();
    // Marked as landed so that the wait in Fly ends instead of hanging on a move that never began.
    if (!display || !target) {
        *landed = true;
        return;
    }
    display->FadeInfo(0.0f, 0.15f);
    engine::SceneObject& object = *display->sceneObject();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Vector2 from = rect ? rect->anchoredPosition() : object.transform().localPosition.xy();
    // The arc works in the container's local space, where the display now sits, so the target's
    // world position is converted to it. With no container the world position is used directly.
    const engine::Vector3 worldTarget = target->transform().position();
    const engine::Vector2 to =
        (container ? container->transform().InverseTransformPoint(worldTarget) : worldTarget).xy();
    // Relative to the present scale: a display at 0.8 with a ratio of 0.5 ends at 0.4.
    const engine::Vector3 scale = object.transform().localScale * SizeRatio(object, *target);
    // Without an authored arc the move completes at once.
    if (auto* arc = object.GetComponent<ArcMoveCommandCtrl>())
        arc->Execute(from, to, [landed] { *landed = true; });
    else
        *landed = true;
    if (auto* scaler = object.GetComponent<ScaleCommandCtrl>()) scaler->Execute(scale, {});
    if (FlyMissionsToHudCtrl* owner = flight.owner.Get()) owner->onMissionsFly.Raise();
}

// The target's own display is made visible here, just before Fly destroys the one that flew, so
// one takes the other's place. A target without such a display raises no landing event.
void FlyMissionsToHudCtrl::Land(const Flight& flight) {
    engine::SceneObject* target = flight.target.Get();
    if (!target) return;
    auto* display = target->GetComponent<MissionUIDisplayCtrl>();
    if (!display) return;
    if (FlyMissionsToHudCtrl* owner = flight.owner.Get()) owner->onMissionsLand.Raise();
    display->Fade(1.0f, 0.0f);
    display->PlayGoalUpdatedAnimation();
    display->FadeInfo(1.0f, 0.3f);
}

}  // namespace lexiburst
