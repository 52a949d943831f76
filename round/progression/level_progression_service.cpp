/*
 * Keeps the record of the level in progress: gathers it from the live round state, puts it into
 * the progression data and marks that data for saving. One service, made on first use, owns the
 * data, and the commands and queries reach it through LevelProgressionService. A session can also
 * wait in the revive cache while the saved data holds none, so the queries look at the saved one
 * first and then at the cached one. Code that changes the saved session has to follow up with
 * MarkSaveDirty.
 */
#include "round/progression/level_progression_service.h"

#include <exception>

#include "board/combo/combo_state.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "engine/core/log.h"
#include "foundation/persistence/progression_service.h"
#include "mechanics/model/mechanic_type_names.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/mission.h"
#include "round/progression/board_snapshot_qry.h"

namespace lexiburst {

// Other files see only the extern declaration in the header, so without this line their calls
// would find no definition at link time.
template class ProgressionService<LevelProgressionDataModel>;

std::unique_ptr<ProgressionService<LevelProgressionDataModel>> LevelProgressionService::_service;

// The reset registered in the header empties `_service`, and the next call makes a new one. Fetch
// the reference afresh instead of keeping it, since a reset destroys the object behind it.
ProgressionService<LevelProgressionDataModel>& LevelProgressionService::ProgressionService() {
    if (!_service) {
        // The namespace is spelled out because inside this class the plain name ProgressionService
        // means the method.
        _service =
            std::make_unique<::lexiburst::ProgressionService<LevelProgressionDataModel>>(DirectoryName, FileName);
    }
    return *_service;
}

namespace {

ProgressionLevelTargetDataModel SavedTarget(const Mission& mission) {
    ProgressionLevelTargetDataModel target;
    target.value = mission.TargetAmount();
    target.progress = mission.Progress();
    // The mission's concrete type picks the type string and what the target value holds. A score
    // mission sets no target value, since its amount already says what is wanted.
    if (const auto* collectable = dynamic_cast<const CollectableMission*>(&mission)) {
        target.targetType = "collectable";
        target.targetValue = MechanicTypeName(collectable->TargetValue());
    } else if (const auto* letters = dynamic_cast<const LetterMission*>(&mission)) {
        target.targetType = "wordcontains";
        target.targetValue = letters->TargetValue();
    } else if (dynamic_cast<const LevelScoreMission*>(&mission)) {
        target.targetType = "levelscore";
    } else {
        engine::Log::Error("[SendGameEndEvent] TODO Condition ->: ");
    }
    return target;
}

}  // namespace

// Returned by value, so the caller's session stays alive even if Save or ResetSession replaces it
// in the data meanwhile.
std::shared_ptr<SessionLevelProgressionDataModel> LevelProgressionState::Session() {
    return LevelProgressionService::ProgressionData()->sessionLevelProgression;
}

// Reads the live state without touching the saved data; storing the result is left to Save. With a
// previous session of 1 revive and 50 coins spent, the new one starts from those two figures,
// while score, moves and combo are taken anew.
std::shared_ptr<SessionLevelProgressionDataModel> LevelProgressionState::BuildSession(
    const std::shared_ptr<const SessionLevelProgressionDataModel>& previous, const BoardSnapshot& boardSnapshot) {
    auto session = SessionLevelProgressionDataModel::CreateNew();
    if (previous) {
        // CreateNew has already given an id, so an empty previous one leaves the new id standing
        // instead of blanking it.
        if (!previous->gameRoundId.empty()) session->gameRoundId = previous->gameRoundId;
        session->sessionRevives = previous->sessionRevives;
        session->coinsSpent = previous->coinsSpent;
    }
    session->levelIdx = LevelState::ActiveLevelIndex;
    if (const auto& level = LevelState::ActiveLevel()) session->levelName = level->name;
    session->score = LevelScoreState::CurrentScore();
    session->movesMade = LevelMovesState::MovesMade();
    session->movesRemaining = LevelMovesState::MovesRemaining();
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (mission) session->targets.push_back(SavedTarget(*mission));
    }
    // An empty BoardSnapshot throws std::bad_function_call here, which Save catches like other
    // standard exceptions.
    session->board.emplace(boardSnapshot());
    session->playedWords.reserve(LevelScoreState::PlayedWords().size());
    for (const auto& word : LevelScoreState::PlayedWords()) {
        if (word) session->playedWords.push_back(word->Copy());
    }
    session->combo = ComboState::CurrentCombo();
    // Stored as a plain number, so renumbering the activation states would change what existing
    // saves mean.
    session->comboActivationState = static_cast<int>(ComboState::ActivationState());
    session->comboMovesCounter = ComboState::MovesCounter();
    return session;
}

void LevelProgressionState::Save() {
    Save([] { return BoardSnapshotQry::Execute(); });
}

void LevelProgressionState::Save(const BoardSnapshot& boardSnapshot) {
    // Without this check a late call would put a session back even where ResetSession had just
    // dropped it.
    if (GameplayEndingState::GameEndTriggered) return;
    try {
        const auto& data = LevelProgressionService::ProgressionData();
        auto session = BuildSession(data->sessionLevelProgression, boardSnapshot);
        data->sessionLevelProgression = std::move(session);
        // Reached only after the new session is in place, so a failed build asks for no save.
        LevelProgressionService::ProgressionService().MarkSaveDirty();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LX-319][LevelProgressionState][Save] -> ") + e.what());
    }
}

void LevelProgressionState::ResetSession() {
    LevelProgressionService::ProgressionData()->sessionLevelProgression = nullptr;
    LevelProgressionService::ProgressionService().MarkSaveDirty();
}

// The check goes through GetGameRoundIdQry, so a session with an id waiting for a revive is enough
// and nothing new is made. When neither has an id, the saved session is replaced whole, not just
// given an id.
void EnsureLevelSessionExistsCmd::Execute() {
    const auto id = GetGameRoundIdQry::Execute();
    if (id && !id->empty()) return;
    LevelProgressionService::ProgressionData()->sessionLevelProgression = SessionLevelProgressionDataModel::CreateNew();
    LevelProgressionService::ProgressionService().MarkSaveDirty();
}

// A session with an empty id is passed over as if it were absent, so a returned id is never empty.
std::optional<std::string> GetGameRoundIdQry::Execute() {
    if (const auto session = LevelProgressionState::Session(); session && !session->gameRoundId.empty())
        return session->gameRoundId;
    if (const auto& cached = ReviveState::CachedReviveSessionLevelProgression; cached && !cached->gameRoundId.empty())
        return cached->gameRoundId;
    return std::nullopt;
}

// Unlike EnsureLevelSessionExistsCmd this does not look at the round id, so a saved session with
// an empty one is returned as it is. The caller must test the service for null before marking a
// save.
GetLevelSessionProgressionEnsuredQry::Result GetLevelSessionProgressionEnsuredQry::Execute() {
    auto& service = LevelProgressionService::ProgressionService();
    if (auto session = LevelProgressionState::Session()) return {std::move(session), &service};
    if (const auto& cached = ReviveState::CachedReviveSessionLevelProgression) return {cached, nullptr};
    auto session = SessionLevelProgressionDataModel::CreateNew();
    // The data and the caller share this one object, so the caller's changes land in the record to
    // be saved; they need a MarkSaveDirty of their own.
    service.ProgressionData()->sessionLevelProgression = session;
    service.MarkSaveDirty();
    return {std::move(session), &service};
}

}  // namespace lexiburst
