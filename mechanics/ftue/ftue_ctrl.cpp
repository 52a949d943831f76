/*
 * Turns hint requests arriving by event into a queue and shows them one after another. A coroutine
 * spreads each hint over several frames: overlay first, then the copied button, then the hand,
 * then the tap handlers. Each way a hint ends, by a tap, a lost source or a missing button, goes
 * through Complete, which removes the copy and starts the next hint or raises the clear event.
 */
#include "mechanics/ftue/ftue_ctrl.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "mechanics/ftue/ftue_events.h"
#include "mechanics/ftue/ftue_hand_ctrl.h"
#include "mechanics/ftue/ftue_item_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

namespace {

engine::Button* ButtonIn(const engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<engine::Button>() : nullptr;
}

}  // namespace

void FtueCtrl::OnEnable() {
    subscriptions() += FtueEvents::ShowFtue.Add([this](std::shared_ptr<FtueData> data) { OnShowFtue(std::move(data)); });
    subscriptions() += FtueEvents::ClearFtue.Add([this] { OnClearFtue(); });
    if (FtueHandCtrl* hand = ftueHand.Get()) hand->Hide();
}

void FtueCtrl::Start() { FtueEvents::FtueSceneLoaded.Raise(); }

// A source that goes while its copy shows (its panel closed, its scene left)
// ends the hint, so the queue never waits on a button that is gone.
void FtueCtrl::Update() {
    // Acts only once a copy exists; before that, the coroutine itself checks the source after its
    // wait.
    if (currentFtueData && copiedObject && !currentFtueData->sourceObject) Complete();
}

void FtueCtrl::OnShowFtue(std::shared_ptr<FtueData> data) {
    if (!data || !data->sourceObject) return;
    _queue.push_back(std::move(data));
    // While a hint is on show the new one just waits; Complete reaches it later.
    if (!currentFtueData) ProcessNext();
}

void FtueCtrl::OnClearFtue() {
    if (FtueHandCtrl* hand = ftueHand.Get()) hand->Hide();
    if (SequencerCtrl* hide = hideSequencer.Get()) hide->Trigger();
}

void FtueCtrl::ProcessNext() {
    if (_queue.empty()) {
        // Emptied before the event, so a hint requested by one of its handlers starts at once
        // instead of waiting behind a finished one. The event also comes back to OnClearFtue,
        // which hides the overlay.
        currentFtueData = nullptr;
        FtueEvents::ClearFtue.Raise();
        return;
    }
    StopRoutine(_showRoutine);
    currentFtueData = _queue.front();
    _queue.pop_front();
    _showRoutine = StartRoutine(ShowRoutine(currentFtueData));
}

engine::Routine FtueCtrl::ShowRoutine(std::shared_ptr<FtueData> data) {
    // A source without a button is skipped: no copy has been made yet, so Complete simply moves on
    // to the next hint.
    if (!ButtonIn(data->sourceObject.Get())) {
        Complete();
        co_return;
    }
    if (SequencerCtrl* show = showSequencer.Get()) show->Trigger();
    co_await engine::NextFrame{};

    // Fetched again because the source may have been destroyed during the frame's wait.
    engine::SceneObject* source = data->sourceObject.Get();
    if (!ButtonIn(source)) {
        Complete();
        co_return;
    }
    engine::SceneObject* copy = engine::Instantiate(*source, ftueObjectParent.Get(), true);
    copy->SetAsFirstSibling();
    copy->transform().localScale = source->transform().localScale;
    copy->transform().localPosition.z = 0.0f;
    // Inactive children are searched too, since the hint-only objects are switched on only here.
    for (FtueItemCtrl* item : copy->GetComponentsInChildren<FtueItemCtrl>(true)) item->Configure();
    copiedObject = copy;
    copiedButton = ButtonIn(copy);
    engine::Log::Info("[Ftue] Hint shown on " + source->name());
    co_await engine::NextFrame{};

    if (engine::SceneObject* shown = copiedObject.Get())
        if (auto* rect = shown->GetComponent<engine::RectTransform>())
            if (FtueHandCtrl* hand = ftueHand.Get()) hand->Configure(*data, *rect);
    co_await engine::NextFrame{};

    // Two more frames have passed, so both source and copy are checked again before handlers are
    // attached.
    source = data->sourceObject.Get();
    engine::Button* button = copiedButton.Get();
    if (!source || !button) {
        Complete();
        co_return;
    }
    // The real button may go while the copy shows: the copy then taps nothing.
    engine::Ref<engine::Button> sourceButton = ButtonIn(source);
    button->onClick.Add([sourceButton, name = source->name()] {
        engine::Button* real = sourceButton.Get();
        if (!real) return;
        engine::Log::Info("[Ftue] Hint tapped on " + name);
        real->onClick.Raise();
    });
    if (data->onClick) {
        button->interactable = true;
        button->onClick.Add(data->onClick);
    }
    // Held as a reference that can go empty, so a tap after this controller is gone does nothing.
    engine::Ref<FtueCtrl> self = this;
    button->onClick.Add([self] {
        if (FtueCtrl* ctrl = self.Get()) ctrl->Complete();
    });
}

void FtueCtrl::Complete() {
    if (engine::SceneObject* copy = copiedObject.Get()) engine::Destroy(copy);
    copiedObject = nullptr;
    copiedButton = nullptr;
    currentFtueData = nullptr;
    if (FtueHandCtrl* hand = ftueHand.Get()) hand->Hide();
    ProcessNext();
}

}  // namespace lexiburst
