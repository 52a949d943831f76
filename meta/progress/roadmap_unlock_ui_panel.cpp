#include "meta/progress/roadmap_unlock_ui_panel.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/widgets/hud_element_registry_consts.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "meta/progress/roadmap_events.h"
#include "meta/progress/roadmap_target_display_ctrl.h"
#include "meta/progress/roadmap_unlocked_popup_panel_data.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/play_particle_system_with_text_mesh.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

namespace {

// The sparkle reads the title's glyphs, which are laid out a frame or two
// after the text is set.
constexpr int kSparkleDelayFrames = 2;

}  // namespace

void RoadmapUnlockUIPanel::OnInitialise() {
    if (engine::Button* button = tapToContinueButton.Get()) button->onClick.Add([this] { StartFly(); });
}

void RoadmapUnlockUIPanel::ConfigureFromData() {
    const auto data = PanelDataAs<RoadmapUnlockedPopupPanelData>();
    if (!data) return;
    const auto visuals = RoadmapTargetDisplayCtrl::VisualsOf(data->mechanic);
    if (!visuals) return;
    if (engine::SceneObject* spawned = currentlySpawnedUnlockIcon.Get()) engine::Destroy(spawned);
    currentlySpawnedUnlockIcon =
        RoadmapTargetDisplayCtrl::ShowIcon(*visuals, unlockedIcon.Get(), unlockedIconParent.Get(), iconTemplates);
    if (engine::Text* name = unlockedNameText.Get()) name->text = engine::ToUpperInvariant(visuals->UnlockTitle());
    if (RoadmapTargetDisplayCtrl* previous = previousTargetDisplay.Get())
        previous->SetMechanicTargetType(data->previous.previousMechanicType);
    if (RoadmapTargetDisplayCtrl* unlocked = unlockedTargetDisplayCtrl.Get())
        unlocked->SetMechanicTargetType(data->mechanic);
    // The stretch just finished, shown full.
    const std::string width = std::to_string(data->previous.range.GetRange());
    if (engine::Text* text = previousRoadmapText.Get()) text->text = width + "/" + width;
    DelayedSparkle(this).Forget();
}

void RoadmapUnlockUIPanel::ShowComplete(Callback onShowComplete) {
    UIPanelCtrl::ShowComplete(std::move(onShowComplete));
    DelayedSparkle(this).Forget();
}

engine::Task<> RoadmapUnlockUIPanel::DelayedSparkle(engine::Ref<RoadmapUnlockUIPanel> panel) {
    for (int frame = 0; frame < kSparkleDelayFrames; ++frame) co_await engine::Yield();
    RoadmapUnlockUIPanel* live = panel.Get();
    PlayParticleSystemWithTextMesh* sparkles = live ? live->unlockedNameTextSparkles.Get() : nullptr;
    if (!sparkles) {
        engine::Log::Error(std::string("DELAYED SPARKLE IN ROADMAP TEXT NULLY - this: ") + (live ? "False" : "True") +
                           ", text: " + (sparkles ? sparkles->sceneObject()->name() : "null"));
        co_return;
    }
    sparkles->Play();
}

void RoadmapUnlockUIPanel::StartFly() {
    if (_flying) return;
    _flying = true;
    StartRoutine(Fly());
}

engine::Routine RoadmapUnlockUIPanel::Fly() {
    // The copy is made on the frame after the tap, outside the touch's
    // delivery through the UI.
    co_await engine::NextFrame{};
    engine::SceneObject* source = unlockedIconParent.Get();
    engine::SceneObject* parent = flyCopyParent.Get();
    engine::SceneObject* copy = source && parent ? engine::Instantiate(*source, parent) : nullptr;
    _flyingCopy = copy;
    if (SequencerCtrl* sequencer = flyUnlockSequencer.Get()) {
        // Shared with the callback, which may outlive this routine.
        auto ended = std::make_shared<bool>(false);
        // An inactive sequencer never ends; nothing is played then.
        if (sequencer->Play([ended] { *ended = true; }).IsRunning())
            while (!*ended) co_await engine::NextFrame{};
    }
    engine::Transform* target = nullptr;
    HudElementRegistry::TryGetElement(std::string(HudElementRegistryConsts::LobbyLevelPlayButton), target);
    FlyItemToHudCtrl* flight = flyUnlockCtrl.Get();
    engine::SceneObject* flying = _flyingCopy.Get();
    // Without a Play button to reach there is no flight: the popup closes at
    // once so the menu's flow goes on.
    if (!target || !flight || !flying) {
        OnFlightEnded();
        co_return;
    }
    flight->SetItem(&flying->transform());
    // The popup closes from here rather than inside the landing callback:
    // closing switches the flight off, which must not end the tween that is
    // reporting its own end.
    auto landed = std::make_shared<bool>(false);
    flight->Fly(target, 0.0f, [landed] { *landed = true; });
    while (!*landed && _flyingCopy.Get()) co_await engine::NextFrame{};
    OnFlightEnded();
}

void RoadmapUnlockUIPanel::OnFlightEnded() {
    // Each unlock's copy goes with its flight, so none is left behind.
    if (engine::SceneObject* copy = _flyingCopy.Get()) engine::Destroy(copy);
    _flyingCopy = nullptr;
    PopPanel();
}

void RoadmapUnlockUIPanel::PopComplete(Callback onPopComplete) {
    UIPanelCtrl::PopComplete(std::move(onPopComplete));
    _flying = false;
    if (engine::SceneObject* spawned = currentlySpawnedUnlockIcon.Get()) engine::Destroy(spawned);
    currentlySpawnedUnlockIcon = nullptr;
    RoadmapEvents::RoadmapUnlockedPanelPopped.Raise();
}

}  // namespace lexiburst
