/*
 * Plays a level without a person: once the board is at rest it picks a word or a powerup and hands
 * the touches for it to the input script. Update asks Settled every frame and calls PlayTurn when
 * it agrees; PlayTurn ranks the words, falls back on TryFirePowerup, and both act through Perform.
 * The free functions read the board and the unfinished missions and turn what a clear would bring
 * into shares of the missions' goals, so different missions can be added up. The count of
 * unchanged frames ties it together: Settled raises it, and each turn sets it back to zero, so the
 * next turn waits for the board to rest again.
 */
#include "app/player_bot.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/scene_object_builder.h"
#include "board/dictionaries/word_dictionary_default.h"
#include "board/events/game_events.h"
#include "board/hints/board_word_finder_ctrl.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/manager/board_manager.h"
#include "board/moves/level_moves_state.h"
#include "board/play/create_played_word_qry.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "engine/core/reset_registry.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerup_save_data_models.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "round/constraints/level_constraint_data_model.h"
#include "round/constraints/level_constraints_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/mission.h"

namespace lexiburst::app {

namespace {

// Ordered by row, then column, which is what std::set needs. Sets of positions hold a cell once,
// so one that is both in a word's path and among its extra cells is not counted twice.
struct Position {
    int row = 0;
    int column = 0;
    auto operator<=>(const Position&) const = default;
};

// Null when the board gives no cell or the cell has no data. TileHas and CellHas read null as
// holding nothing, so neighbours can be asked for without a check first. The pointer is borrowed
// and keeps nothing alive.
const TileCellData* CellAt(const BoardManager& board, int row, int column) {
    const TileCell* cell = board.GetCell(row, column);
    return cell ? cell->Data().get() : nullptr;
}

// A mechanic worn down to nothing (broken ice, a box knocked out) may stay
// on its cell or tile a while; it counts no more.
bool Holds(const MechanicsContainer& mechanics, MechanicType type) {
    const auto value = mechanics.Get(type);
    return value && value->value > 0;
}

// Asks the tile lying in the cell, where CellHas asks the cell beneath it. A cell without a tile
// holds nothing.
bool TileHas(const TileCellData* cell, MechanicType type) {
    return cell && cell->tileData && Holds(cell->tileData->tileMechanics(), type);
}

bool CellHas(const TileCellData* cell, MechanicType type) { return cell && Holds(cell->cellMechanics(), type); }

// Rows count downwards, so below means a greater row. With (2,1), (4,1) and (4,3) cleared, the
// cell at row 1, column 1 gets 2: the rows a tile there would drop.
int ClearedBelow(const std::set<Position>& cleared, int row, int column) {
    int count = 0;
    for (const Position& at : cleared) count += at.column == column && at.row > row ? 1 : 0;
    return count;
}

// What clearing these cells would reach of one collectable kind, read off
// the board as a player sees it. An apple is worth a whole one when the
// cells cleared below it bring it to the bottom row, and a share of one for
// each row it comes closer.
double CollectableReach(MechanicType type, const std::set<Position>& cleared, const BoardManager& board) {
    double reach = 0.0;
    const int rows = board.Rows();
    const int columns = board.Columns();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TileCellData* cell = CellAt(board, row, column);
            const bool isCleared = cleared.contains({row, column});
            switch (type) {
                case MechanicType::Ice:
                    if (isCleared && CellHas(cell, type)) reach += 1.0;
                    break;
                case MechanicType::Box:
                case MechanicType::Butterfly:
                    if (isCleared && TileHas(cell, type)) reach += 1.0;
                    break;
                case MechanicType::Camera:
                    if (!CellHas(cell, type)) break;
                    for (const Position& at : cleared) {
                        // Only the four direct neighbours have distance 1; a diagonal one has 2
                        // and the camera's own cell 0. Each cleared neighbour counts, so two cells
                        // beside one camera add 2, and one cell between two cameras adds to both.
                        const int distance = std::abs(at.row - row) + std::abs(at.column - column);
                        if (distance == 1) reach += 1.0;
                    }
                    break;
                case MechanicType::Scanner:
                    // Every cleared cell further down the column counts, however far from the
                    // scanner.
                    if (CellHas(cell, type)) reach += ClearedBelow(cleared, row, column);
                    break;
                case MechanicType::Apple:
                case MechanicType::LetterApple: {
                    if (!TileHas(cell, type)) break;
                    const int toBottom = rows - 1 - row;
                    const int falls = ClearedBelow(cleared, row, column);
                    // An apple already on the bottom row, or with nothing cleared under it, adds
                    // nothing. This also keeps the division below from a zero divisor.
                    if (toBottom <= 0 || falls <= 0) break;
                    // In 8 rows an apple at row 4 has 3 to go: 3 cells cleared below it give 1.0,
                    // while 1 gives 0.5 * 1 / 3, about 0.17. A partial fall stays under 0.5, so
                    // one apple brought home outweighs two that only come closer.
                    reach += falls >= toBottom ? 1.0 : 0.5 * falls / toBottom;
                    break;
                }
                default: break;
            }
        }
    }
    return reach;
}

std::set<Position> ClearedBy(const PlayedWordDataModel& played) {
    std::set<Position> cleared;
    // Both lists may hold null cells, which are skipped.
    for (const auto* list : {&played.wordPath, &played.extraClearedCells})
        for (const auto& cell : *list)
            if (cell) cleared.insert({cell->row, cell->column});
    return cleared;
}

// A null played word means the clear comes from a powerup: letter and score missions then add
// nothing, and collectable missions alone decide.
double MissionReach(const std::set<Position>& cleared, const std::shared_ptr<PlayedWordDataModel>& played,
                    const BoardManager& board) {
    double total = 0.0;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (!mission || mission->IsComplete()) continue;
        double reach = 0.0;
        if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get())) {
            reach = CollectableReach(collectable->TargetValue(), cleared, board);
        } else if (played && dynamic_cast<const LetterMission*>(mission.get())) {
            reach = GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, played);
        } else if (played && dynamic_cast<const LevelScoreMission*>(mission.get())) {
            reach = GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, played);
        }
        // Each mission by the share of its goal the word would bring, so
        // points and collected items weigh alike.
        const double left = std::max(mission->ProgressLeft(), 0);
        // What goes beyond the mission's need is cut off: with a goal of 20, 3 left and a reach of
        // 5, the share is 3 / 20 = 0.15. The lower bound of 1 on the goal avoids dividing by zero.
        total += std::min(reach, left) / std::max(mission->TargetAmount(), 1);
    }
    return total;
}

// Whether the cell holds what an unfinished collectable mission counts.
bool HoldsTarget(const TileCellData* cell, MechanicType type) {
    // The same split between cell and tile as in CollectableReach; a new kind has to be placed
    // alike in both, or the bot would look for it in the wrong container.
    switch (type) {
        case MechanicType::Ice:
        case MechanicType::Camera:
        case MechanicType::Scanner: return CellHas(cell, type);
        default: return TileHas(cell, type);
    }
}

// How many cells of the path stand beside (not on) what an unfinished
// collectable mission counts: clearing them brings new letters around it.
int CellsBesideTargets(const std::set<Position>& path, const BoardManager& board) {
    std::vector<MechanicType> kinds;
    for (const auto& mission : LevelMissionState::ActiveMissions())
        if (mission && !mission->IsComplete())
            if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get()))
                kinds.push_back(collectable->TargetValue());
    // Without an unfinished collectable mission there is nothing to stand beside, and this ranking
    // step ties for all words.
    if (kinds.empty()) return 0;
    int beside = 0;
    for (const Position& at : path) {
        bool near = false;
        for (int dr = -1; dr <= 1 && !near; ++dr)
            for (int dc = -1; dc <= 1 && !near; ++dc) {
                // The cell itself is left out and its eight neighbours are looked at, diagonals
                // included. A path cell adds one at most, however many targets touch it, because
                // both loops stop at the first found.
                if (dr == 0 && dc == 0) continue;
                const TileCellData* cell = CellAt(board, at.row + dr, at.column + dc);
                for (MechanicType kind : kinds) near = near || HoldsTarget(cell, kind);
            }
        beside += near ? 1 : 0;
    }
    return beside;
}

// The first look: the shares of their goals the path alone reaches of the
// collectable missions, and of a letter mission that wants one of its
// letters (longer words, which score more, come first among equals).
double PathReach(const std::set<Position>& path, const std::string& word, const BoardManager& board) {
    // Rougher than MissionReach: the reach is not cut to what is left, a wanted letter counts once
    // however often the word has it, and score missions are left out. With a goal of 10, a word
    // holding the letter twice gets 0.1.
    double total = 0.0;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (!mission || mission->IsComplete()) continue;
        const double goal = std::max(mission->TargetAmount(), 1);
        if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get()))
            total += CollectableReach(collectable->TargetValue(), path, board) / goal;
        else if (const auto* letters = dynamic_cast<const LetterMission*>(mission.get()))
            total += word.find(letters->TargetValue()) != std::string::npos ? 1.0 / goal : 0.0;
    }
    return total;
}


// The letters row by row; "." for a cell that should hold a tile and holds
// none, "#" for a cell that never holds one.
std::string BoardText(const BoardManager& board, std::string* firstEmpty) {
    // Settled compares this text from frame to frame to see whether the board is at rest, and
    // searches it for '?', so the signs are more than log output. Changing one means changing
    // Settled too.
    std::string text;
    for (int row = 0; row < board.Rows(); ++row) {
        if (row) text += ' ';
        for (int column = 0; column < board.Columns(); ++column) {
            const TileCellData* cell = CellAt(board, row, column);
            // The order of the tests matters: a cell that may never hold a tile has to be caught
            // before the test for an empty one, or it would be reported as a hole. A missing cell
            // leaves a space.
            if (!cell) {
                text += ' ';
            } else if (cell->HasDataPrevention()) {
                text += '#';
            } else if (!cell->HasData()) {
                // The position is written only while the string is still empty, so the caller gets
                // the first hole in reading order. Callers that don't need it may pass null.
                text += '.';
                if (firstEmpty && firstEmpty->empty())
                    *firstEmpty = std::to_string(row) + "," + std::to_string(column);
            } else if (cell->HasLetterData()) {
                text += cell->tileData->letterData->letter;
            } else if (cell->tileData->HasLetterPrevention() || cell->HasLetterPrevention()) {
                text += '@';  // a tile whose mechanic keeps its letter off
            } else {
                text += '?';  // a tile waiting for its letter
            }
        }
    }
    return text;
}

bool HasActiveNamed(const engine::SceneObject& object, const std::string& name) {
    // An inactive object ends its whole branch, since nothing under it can be active in the
    // hierarchy.
    if (!object.activeInHierarchy()) return false;
    if (object.name() == name) return true;
    for (const engine::SceneObject* child : object.children())
        if (HasActiveNamed(*child, name)) return true;
    return false;
}

bool ActiveObjectNamed(const std::string& name) {
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (const engine::SceneObject* root : scene->GetRootObjects())
            if (HasActiveNamed(*root, name)) return true;
    return false;
}

bool PowerupUsable(const std::string& id) {
    if (!PowerupsConfigState::IsEnabled()) return false;
    const auto save = GetPowerupProgressionFromIdQry::Execute(id);
    if (!save || !save->unlocked || save->amountOwned <= 0) return false;
    // The result is null when the level has no such constraint, and then no powerup is banned.
    const auto banned = std::dynamic_pointer_cast<LevelConstraintBannedPowerupDataModel>(
        LevelConstraintsState::Find(LevelConstraintBannedPowerupDataModel::Id));
    if (banned && std::find(banned->powerups.begin(), banned->powerups.end(), id) != banned->powerups.end())
        return false;
    // The script taps the button by this name, so a powerup whose button is not active on screen
    // can't be fired. The prefix has to match the one in TryFirePowerup.
    return ActiveObjectNamed("PowerupButton_" + id);
}

}  // namespace

PlayerBotCtrl::WordValue PlayerBotCtrl::ValueOf(const FoundWord& word) {
    WordValue value;
    const BoardManager* board = BoardManager::Instance();
    if (!board) return value;
    std::vector<TileCell*> path;
    std::set<Position> positions;
    for (const auto& cell : word.path) {
        // One cell gone or without data makes the whole word worthless: the zeros are returned
        // before anything is filled in.
        if (!cell.Get() || !cell.Get()->Data()) return value;
        path.push_back(cell.Get());
        positions.insert({cell.Get()->Data()->row, cell.Get()->Data()->column});
    }
    value.besideTargets = CellsBesideTargets(positions, *board);
    const auto played = CreatePlayedWordQry::Execute(path, true, true);
    // When no played word can be made of the path, the count of cells beside targets is still
    // kept, with zero missions and score.
    if (!played) return value;
    value.missions = MissionReach(ClearedBy(*played), played, *board);
    value.score = played->TotalWordMultipliedScore();
    return value;
}

void PlayerBotCtrl::OnEnable() {
    subscriptions() += GameEvents::PlayedWordFinished.Add([this](const std::shared_ptr<PlayedWordDataModel>&) {
        // Counts the words the round reports as finished, while the figure for turns counts the
        // traces the bot sent.
        ++_figures.wordsPlayed;
        _awaitingWord = false;
    });
}

void PlayerBotCtrl::Update() {
    const BoardManager* board = BoardManager::Instance();
    // A board without rows has not been filled yet.
    if (!board || board->Rows() == 0) return;
    if (!Settled(*board)) return;
    PlayTurn(*board);
}

bool PlayerBotCtrl::Settled(const BoardManager& board) {
    const GameplayTileInputManager* input = GameplayTileInputManager::Instance();
    std::string firstEmpty;
    const std::string letters = BoardText(board, &firstEmpty);
    // Counted before all the refusals below, so stillness is followed even while the bot may not
    // play. A change sets it to 0, and the sixth unchanged frame after that reaches kSettleFrames.
    _sameFrames = letters == _lastLetters ? _sameFrames + 1 : 0;
    if (letters != _lastLetters) _lastLetters = letters;
    if (GameplayEndingState::GameEndTriggered || LevelMovesState::MovesRemaining() <= 0) return false;
    // The tutorial asks for its own words; the bot plays levels.
    const GameMode mode = GameState::GetGameMode();
    if (mode != GameMode::Level && mode != GameMode::CustomLevel) return false;
    if (!input || !input->TrackingAllowed() || input->IsTracking() || !board.BoardRevealed()) return false;
    // A script still running means the touches of the last turn are not all made; loading another
    // now would cut into them.
    if (!engine::InputScript::IsFinished() || _sameFrames < kSettleFrames) return false;
    // The invisible hand has letters still to hand over.
    if (letters.find('?') != std::string::npos) return false;
    // A finger picks up no falling tile.
    for (int row = 0; row < board.Rows(); ++row)
        for (int column = 0; column < board.Columns(); ++column) {
            const TileCell* cell = board.GetCell(row, column);
            if (cell && cell->Item() && cell->Item()->Falling()) {
                // Letters can read the same while a tile is still dropping, so the wait starts
                // over until no tile falls.
                _sameFrames = 0;
                return false;
            }
        }
    // The words a player could trace are known once the word list is in.
    const WordDictionaryDefault* words = WordDictionaryDefault::Instance();
    if (!words || !words->DidLoadWordDictionary()) return false;
    // Equal, not at least: a board that rests longer is counted and logged once for that rest, not
    // again on every frame.
    if (!firstEmpty.empty() && _sameFrames == kSettleFrames) {
        ++_figures.emptyCellBoards;
        if (_figures.firstEmptyCell.empty()) _figures.firstEmptyCell = firstEmpty;
        engine::Log::Warning("[PlayerBot] The settled board leaves the cell " + firstEmpty + " empty: " + letters);
    }
    return true;
}

void PlayerBotCtrl::PlayTurn(const BoardManager& board) {
    // Without a finder, or without an answer from it, the list stays empty and the turn goes on to
    // the powerups.
    const BoardWordFinderCtrl* finder = BoardWordFinderCtrl::Instance();
    const auto found = finder ? finder->FindWords(std::nullopt, false) : std::nullopt;
    // The whole value (with the extra cells and the score) is worked out
    // for the most promising words only: a first look at the path alone
    // ranks them, by what it reaches of the missions, then by length.
    struct Candidate {
        // Points into the list held by found, which therefore has to live until the trace has been
        // written.
        const FoundWord* word;
        double pathReach;
        int beside;
    };
    std::vector<Candidate> candidates;
    if (found) {
        for (const FoundWord& word : *found) {
            if (GameplayTileInputManager::JudgeHeldWord(word.word, WordState::Correct) != WordState::Correct) continue;
            std::set<Position> path;
            bool live = true;
            for (const auto& cell : word.path) {
                const TileCell* tileCell = cell.Get();
                // Once one cell fails, live stays false and the later cells are not touched, so
                // the read of Data() below happens for playable cells only. One unplayable cell
                // drops the whole word.
                live = live && tileCell && tileCell->Playable(true);
                if (live) path.insert({tileCell->Data()->row, tileCell->Data()->column});
            }
            if (!live) continue;
            candidates.push_back({&word, PathReach(path, word.word, board), CellsBesideTargets(path, board)});
        }
    }
    // Best first. The sort is stable, so words equal in all three respects keep the finder's
    // order; a plain sort could make the choice differ between runs of the same board.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.pathReach != b.pathReach) return a.pathReach > b.pathReach;
        if (a.beside != b.beside) return a.beside > b.beside;
        return a.word->word.size() > b.word->word.size();
    });
    if (candidates.size() > kWordsWeighed) candidates.resize(kWordsWeighed);
    const FoundWord* best = nullptr;
    WordValue bestValue;
    for (const Candidate& candidate : candidates) {
        const WordValue value = ValueOf(*candidate.word);
        // Compared in the rule's order, each value deciding only when those before it are equal:
        // 0.15 with 3 cells beside beats 0.15 with 2, whatever the scores. The comparisons are
        // strict, so on a full tie the earlier candidate stays.
        if (!best || value.missions > bestValue.missions ||
            (value.missions == bestValue.missions && value.besideTargets > bestValue.besideTargets) ||
            (value.missions == bestValue.missions && value.besideTargets == bestValue.besideTargets &&
             value.score > bestValue.score)) {
            best = candidate.word;
            bestValue = value;
        }
    }
    // A powerup comes before a word that brings no mission progress. If none can be fired, that
    // word is traced all the same, for the new letters and the score it brings.
    const bool advances = best && bestValue.missions > 0.0;
    if (!advances && TryFirePowerup(board)) return;
    if (!best) {
        // Nothing to trace: the game's own shuffle or refill has to help.
        if (++_fruitlessChecks == kStuckChecks) {
            // Counted at exactly the thirtieth check in a row, so one long standstill is one stuck
            // turn. Only a traced word sets the row back to zero.
            ++_figures.stuckTurns;
            engine::Log::Warning("[PlayerBot] No word the round takes on the board " + _lastLetters);
        }
        // The next check comes six still frames later at the earliest, so thirty checks in a row
        // span at least 29 * 6 = 174 frames.
        _sameFrames = 0;
        return;
    }
    _fruitlessChecks = 0;
    std::string trace = "1 trace";
    for (const auto& cell : best->path) {
        // The cells need no null check here: words with a missing or unplayable cell were dropped
        // earlier in the same call.
        const TileCellData* data = cell.Get()->Data().get();
        trace += " " + std::to_string(data->row) + "," + std::to_string(data->column);
    }
    // Cuts off the 8 characters of "1 trace ", so "1 trace 2,3 2,4" is logged as "2,3 2,4". The
    // number has to follow any change to that prefix.
    engine::Log::Info("[PlayerBot] Traces \"" + best->word + "\" (" + trace.substr(8) + ")");
    ++_figures.turns;
    _awaitingWord = true;
    Perform(trace + "\n");
}

bool PlayerBotCtrl::TryFirePowerup(const BoardManager& board) {
    const std::string cross = PowerupsConstants::PowerupCrossClear;
    const std::string blast = PowerupsConstants::PowerupBoardBlast;
    // The cross clear where its row and column reach the most of the
    // missions; fired first when it reaches any, else the board blast
    // (new letters everywhere), else the cross clear all the same.
    Position aim{board.Rows() / 2, board.Columns() / 2};
    // Below every possible reach, so the first cell with a letter replaces the middle of the board
    // as the aim even if it serves no mission. The middle is kept only when no cell has a letter.
    double most = -1.0;
    const bool crossUsable = PowerupUsable(cross);
    if (crossUsable) {
        for (int row = 0; row < board.Rows(); ++row) {
            for (int column = 0; column < board.Columns(); ++column) {
                const TileCellData* cell = CellAt(board, row, column);
                if (!cell || !cell->HasLetterData()) continue;
                std::set<Position> cleared;
                // The whole row and column, with the crossing cell held once: 9 columns and 8 rows
                // give 9 + 8 - 1 = 16 cells.
                for (int c = 0; c < board.Columns(); ++c) cleared.insert({row, c});
                for (int r = 0; r < board.Rows(); ++r) cleared.insert({r, column});
                const double reach = MissionReach(cleared, nullptr, board);
                // Strictly greater, so among equal aims the first in reading order is kept.
                if (reach > most) {
                    most = reach;
                    aim = {row, column};
                }
            }
        }
    }
    std::string id;
    if (crossUsable && most > 0.0) id = cross;
    else if (PowerupUsable(blast)) id = blast;
    else if (crossUsable) id = cross;
    else return false;
    const auto config = GetPowerupFromIdQry<BasePowerupConfigDataModel>::Execute(id);
    std::string script = "1 tap PowerupButton_" + id + "\n";
    // A powerup whose config is not found is treated as one that asks for confirmation.
    if (!config || config->confirmationPanelEnabled) script += "31 tap PowerupConfirmButton\n";
    // The cross clear also needs its target, given as a trace over a single cell; the board blast
    // takes no aim.
    if (id == cross) script += "91 trace " + std::to_string(aim.row) + "," + std::to_string(aim.column) + "\n";
    engine::Log::Info("[PlayerBot] Fires " + id);
    ++_figures.powerupsFired;
    Perform(script);
    return true;
}

void PlayerBotCtrl::Perform(const std::string& script) {
    // Reset before loading, so a script that is refused is not sent again on the next frame: the
    // board has to rest for the full wait first.
    _sameFrames = 0;
    const std::string error = engine::InputScript::Load(script, "player bot");
    if (!error.empty()) engine::Log::Error("[PlayerBot] " + error);
}

// Does not look at PlayerBotState::Enabled; whoever builds the scene has to ask before calling.
void AddPlayerBot() {
    CreateObject("PlayerBot", [](engine::SceneObject& o) { o.AddComponent<PlayerBotCtrl>(); });
}

namespace {
bool botEnabled = false;
// The variable exists only so that the registration runs at program start; its value is not read.
// It stands after the flag that the callback clears.
[[maybe_unused]] const bool botReset = engine::ResetRegistry::Register([] { botEnabled = false; });
}  // namespace

bool PlayerBotState::Enabled() { return botEnabled; }
void PlayerBotState::SetEnabled(bool enabled) { botEnabled = enabled; }
// Looked up anew on each call and not stored here, so no pointer to a bot of an earlier scene is
// kept.
PlayerBotCtrl* PlayerBotState::Current() { return engine::FindObjectOfType<PlayerBotCtrl>(); }

}  // namespace lexiburst::app
