/*
 * Tracks progress through the tutorial and decides whether the player still needs it.
 * ConfigureForTutorial resets the index, ProgressTutorialStep moves it on, and passing the last
 * step leads to FinishTutorial, which drops the config and saves the completed flag.
 * CurrentTutorialStepData turns the index into a step, or null when there is none.
 */
#include "mechanics/tutorial/tutorial_state.h"

#include "foundation/start_up/general_progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

std::shared_ptr<TutorialStepDataModel> TutorialState::CurrentTutorialStepData() {
    if (!CurrentTutorialData || CurrentTutorialStepIndex < 0) return nullptr;
    const auto& steps = CurrentTutorialData->tutorialSteps;
    // The cast is sound because negative indexes have already returned above.
    if (static_cast<std::size_t>(CurrentTutorialStepIndex) >= steps.size()) return nullptr;
    return steps[static_cast<std::size_t>(CurrentTutorialStepIndex)];
}

namespace {

// The general save can be lost alone (kept aside as damaged, or emptied)
// while the others stand: levels won, or a round of a later level saved,
// say the player is past the tutorial whatever the general save lost.
bool OtherSavesShowPlayPastTheTutorial() {
    if (const auto& chapters = ChapterProgressionService::ProgressionData()) {
        if (chapters->totalLevelProgress > 0 || chapters->currentLevelProgress > 0 ||
            chapters->currentChapterProgress > 0)
            return true;
        for (const auto& [index, level] : chapters->encounteredLevelsData)
            if (level && level->completed) return true;
    }
    const auto& levels = LevelProgressionService::ProgressionData();
    return levels && levels->sessionLevelProgression && levels->sessionLevelProgression->levelIdx > 0;
}

}  // namespace

bool TutorialState::HasCompletedTutorial() {
    const auto& general = GeneralProgressionService::ProgressionData();
    if (general->hasCompletedTutorial) return true;
    if (!OtherSavesShowPlayPastTheTutorial()) return false;
    // The answer is written back to the general save, so later calls return at the first check
    // without searching the other saves.
    general->hasCompletedTutorial = true;
    GeneralProgressionService::ProgressionService().MarkSaveDirty();
    return true;
}

void TutorialState::SetHasCompletedTutorial(bool value) {
    GeneralProgressionService::ProgressionData()->hasCompletedTutorial = value;
    GeneralProgressionService::ProgressionService().ForceSave();
}

void TutorialState::ConfigureForTutorial() {
    SetHasCompletedTutorial(false);
    CurrentTutorialStepIndex = 0;
}

// With three steps, moving from index 1 to 2 returns false, and from 2 to 3 finishes the tutorial
// and returns true. Without a config the count is 0.
bool TutorialState::ProgressTutorialStep() {
    ++CurrentTutorialStepIndex;
    const std::size_t count = CurrentTutorialData ? CurrentTutorialData->tutorialSteps.size() : 0;
    if (static_cast<std::size_t>(CurrentTutorialStepIndex) < count) return false;
    FinishTutorial();
    return true;
}

void TutorialState::FinishTutorial() {
    // A repeated call does nothing, so the completed flag is saved once per loaded config.
    if (!CurrentTutorialData) return;
    CurrentTutorialData.reset();
    SetHasCompletedTutorial(true);
}

}  // namespace lexiburst
