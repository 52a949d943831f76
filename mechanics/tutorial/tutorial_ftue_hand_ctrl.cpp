/*
 * Plays a looping hand animation along the current step's cells and pauses it while the screen is
 * touched. TutorialStarted and TutorialStepStarted lead to SetUpStep, which clears what was
 * playing and starts HandLoop. Update compares this frame's touch with the last one: a new touch
 * stops everything, and a lift starts RestartAfterInput, which waits and then starts HandLoop
 * again. Visibility has two layers, the parent's active flag and the sprites' alpha, and both must
 * be on for the hand to show.
 */
#include "mechanics/tutorial/tutorial_ftue_hand_ctrl.h"

#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/renderer.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

namespace {

bool InTutorial() { return GameState::GetGameMode() == GameMode::Tutorial; }

// Null both when there is no current step and when the step has no hand, so callers need a single
// check.
std::shared_ptr<TutorialStepFtueHandDataModel> CurrentHand() {
    const auto step = TutorialState::CurrentTutorialStepData();
    return step ? step->ftueHand : nullptr;
}

}  // namespace

void TutorialFtueHandCtrl::Awake() {
    SetAlpha(0.0f);
    HideHand();
}

void TutorialFtueHandCtrl::OnEnable() {
    subscriptions() += TutorialEvents::TutorialStarted.Add([this] {
        SetAlpha(0.0f);
        HideHand();
        active = true;
        SetUpStep();
    });
    subscriptions() += TutorialEvents::TutorialStepStarted.Add([this] { SetUpStep(); });
    subscriptions() += TutorialEvents::TutorialCompleted.Add([this] {
        StopAllRoutines();
        subscriptions().Clear();
        active = false;
    });
}

void TutorialFtueHandCtrl::Update() {
    if (!active || !InTutorial()) return;
    const bool touching = engine::Input::touchCount() > 0;
    if (touching && !previousFrameTouchInput) {
        StopStep();
    } else if (!touching && previousFrameTouchInput) {
        // Cancels a restart still waiting from an earlier lift, so quick taps don't leave two
        // loops moving the same hand.
        StopAllRoutines();
        StartRoutine(RestartAfterInput());
    }
    // Stored last, so that each press or lift is acted on once and not on every frame it lasts.
    previousFrameTouchInput = touching;
}

void TutorialFtueHandCtrl::HideHand() {
    if (engine::SceneObject* hand = handParent.Get()) hand->SetActive(false);
}

void TutorialFtueHandCtrl::SetUpStep() {
    StopStep();
    StartRoutine(HandLoop());
}

// The tweens go first: a fade still running would write its own alpha over the zero set here.
void TutorialFtueHandCtrl::StopStep() {
    StopTweens();
    SetAlpha(0.0f);
    StopAllRoutines();
}

void TutorialFtueHandCtrl::StopTweens() {
    if (engine::SceneObject* hand = handParent.Get()) engine::Tweens::Kill(&hand->transform());
    for (const auto& hand : handSprites)
        if (engine::SpriteRenderer* sprite = hand.sprite.Get()) engine::Tweens::Kill(sprite);
}

void TutorialFtueHandCtrl::SetAlpha(float alpha) {
    for (const auto& hand : handSprites)
        if (engine::SpriteRenderer* sprite = hand.sprite.Get()) sprite->color.a = alpha;
}

// A negative alpha stands for each sprite's own targetAlpha, so one call can fade sprites in to
// different strengths.
void TutorialFtueHandCtrl::FadeTo(float alpha, float duration) {
    for (const auto& hand : handSprites)
        if (engine::SpriteRenderer* sprite = hand.sprite.Get())
            engine::Tweens::Fade(*sprite, alpha < 0.0f ? hand.targetAlpha : alpha, duration);
}

// Cells that are missing or have no scene object are skipped, so the path can be shorter than the
// configured list. It is empty when there is no board, and HandLoop then ends without showing the
// hand.
std::vector<engine::Vector3> TutorialFtueHandCtrl::BuildPath(const TutorialStepFtueHandDataModel& hand) const {
    std::vector<engine::Vector3> path;
    const BoardManager* board = BoardManager::Instance();
    if (!board) return path;
    for (const auto& cell : hand.pathCellCoordinates) {
        const TileCell* at = board->GetCell(cell.x, cell.y);
        if (!at || !at->sceneObject()) continue;
        path.push_back(at->sceneObject()->transform().position() + pathOffset);
    }
    return path;
}

engine::Routine TutorialFtueHandCtrl::HandLoop() {
    // This shared pointer keeps the hand's settings alive across the waits below, even if the
    // tutorial config is dropped meanwhile.
    const auto hand = CurrentHand();
    if (!hand) co_return;
    if (!InTutorial()) {
        StopStep();
        co_return;
    }
    co_await engine::WaitForSeconds{hand->delayBeforeStarting};
    const std::vector<engine::Vector3> path = BuildPath(*hand);
    engine::SceneObject* handObject = handParent.Get();
    if (path.empty() || !handObject) co_return;
    // Counts the cells found, not the gaps between them: four cells at 0.3 seconds each give a
    // move of 1.2 seconds.
    const float moveTime = hand->handMoveTimePerTile * static_cast<float>(path.size());
    while (true) {
        SetAlpha(0.0f);
        // Looked up again after the waits, since the object may have gone while the routine was
        // suspended.
        if (!(handObject = handParent.Get())) co_return;
        handObject->transform().SetPosition(path.front());
        handObject->SetActive(true);
        co_await engine::NextFrame{};
        FadeTo(-1.0f, hand->handFadeInTime);
        // Without this wait the next delay runs alongside the fade. With a fade of 0.5 and a delay
        // of 0.2 seconds, the hand moves after 0.7 seconds with the flag and after 0.2 without it.
        if (hand->waitForHandFadeIn) co_await engine::WaitForSeconds{hand->handFadeInTime};
        co_await engine::WaitForSeconds{hand->delayAfterHandFadeIn};
        if (!(handObject = handParent.Get())) co_return;
        engine::Tweens::Path(handObject->transform(), path, moveTime)
            ->SetEase(EaseUtils::GetEaseFunction(movementEase));
        co_await engine::WaitForSeconds{moveTime};
        co_await engine::WaitForSeconds{hand->delayBeforeFadingHandOut};
        FadeTo(0.0f, hand->handFadeInTime);
        co_await engine::WaitForSeconds{hand->handFadeInTime};
        co_await engine::WaitForSeconds{hand->delayBetweenRepeat};
        HideHand();
    }
}

engine::Routine TutorialFtueHandCtrl::RestartAfterInput() {
    if (const auto hand = CurrentHand()) co_await engine::WaitForSeconds{hand->delayAfterInput};
    StopTweens();
    SetAlpha(0.0f);
    StartRoutine(HandLoop());
}

}  // namespace lexiburst
