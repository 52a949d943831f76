/*
 * Judges a packed chapter set in three stages, each entered only when the one before left no
 * error: the selected lines are read and checked one by one, the game's loader takes the whole
 * set, and the bot plays the selected levels. CheckLevels first installs the resource root and the
 * mechanics configuration as shared state, then sends each line through CheckLine. The helpers add
 * their findings to a LevelReport and mostly carry on, so that one run shows several errors of a
 * level. The starting board is examined before the missions, because its mechanic counts decide
 * whether a collectable mission can be met.
 */
#include "tools/lexiburst-levels/levels_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/dictionaries/word_list_file.h"
#include "board/letters/letter_factory.h"
#include "engine/crypto/sha256.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/config/validate_mechanics_value_qry.h"
#include "mechanics/invisible_hand/default_invisible_hand_config.h"
#include "mechanics/invisible_hand/invisible_hand_constants.h"
#include "mechanics/model/mechanic_type_names.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/load_levels.h"
#include "round/constraints/level_constraint_data_model.h"
#include "round/level/level_bounds.h"
#include "round/missions/load_mission_from_json_str_qry.h"
#include "tools/lexiburst-levels/bot_play.h"
#include "tools/lexiburst-levels/starting_words.h"
#include "tools/lexiburst-levels/strict_members.h"

namespace lexiburst::tools {

namespace {

// The board sizes the packaged set may use.
constexpr int kSmallestGrid = 5;
// Both ends are allowed and each side is tested by itself: 5x8 passes, while 4x8 and 8x9 are
// errors.
constexpr int kLargestGrid = 8;

// The seeds of the drawn letters, and how many of them the player bot must win.
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kLastSeed = 20;
// Compared with the wins over seeds 1 to 20, so 18 wins pass and 17 are an error. The usage text
// in main.cpp and the comment on CheckLevels spell out these numbers and must change with them.
constexpr int kWinsNeeded = 18;

// A resource name relative to the root, without a file extension. CheckPackagedSettings reads the
// same resource again with its strict member check.
constexpr const char* kMechanicsResource = "_ProjectResources/OfflineData/Mechanics";

// Collects the errors of one level. The name is put in front at the moment a message is recorded,
// so a report can be replaced by one with a better name only while it holds no errors.
class LevelReport {
public:
    explicit LevelReport(std::string level) : _level(std::move(level)) {}

    void Error(const std::string& message) { _errors.push_back(_level + ": " + message); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::string _level;
    std::vector<std::string> _errors;
};

// Kinds that stay with their cell while tiles fall through it: ice cracks in
// the cell, a multiplier lights the cell's word, a blocked cell is the cell.
// On a tile they would fall away with it.
bool BelongsToTheCell(MechanicType type) {
    return type == MechanicType::Ice || type == MechanicType::Multiplier || type == MechanicType::Blocked;
}

// Letters a to z in either case (the board lowers them) or the blank; empty
// text is a drawn letter.
bool IsTileLetterText(const std::string& letters) {
    // Each character is tested by itself, so a text of several letters such as "qu" passes as
    // well.
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == LetterFactory::BlankCharacter;
    });
}

// Mechanic name to how many the starting board holds.
std::map<std::string, int> BoardMechanics(const LevelDataModel& level, LevelReport& report) {
    // Counts board entries that carry the mechanic, not their values: two cells with ice of value
    // 3 make 2, not 6. CheckMissions compares these counts with what a mission asks for.
    std::map<std::string, int> counts;
    if (!level.startingBoard) return counts;
    std::set<std::pair<int, int>> given;
    const auto& cells = level.startingBoard->board.cells;
    // Walks by index because an empty entry has no row or column to name it by.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto& entry = cells[index];
        // The board skips an empty entry, so whatever it was meant to hold
        // is not on the board.
        if (!entry) {
            report.Error("starting-board cell entry " + std::to_string(index) + " is empty");
            continue;
        }
        const ConfigCellDataModel& cell = *entry;
        const std::string at = std::to_string(cell.row) + "," + std::to_string(cell.column);
        // An entry outside the grid is reported but not skipped, so its letters and mechanics are
        // still checked in the same run.
        if (cell.row < 0 || cell.row >= level.gridSize.rows || cell.column < 0 || cell.column >= level.gridSize.cols) {
            report.Error("starting-board cell " + at + " lies outside the grid");
        }
        // A later entry of the same cell silently replaces the earlier one.
        if (!given.emplace(cell.row, cell.column).second) report.Error("starting-board cell " + at + " is given twice");
        if (!IsTileLetterText(cell.letters)) {
            report.Error("starting-board cell " + at + " has the letters \"" + cell.letters +
                         "\", which no tile shows (a to z, or " + LetterFactory::BlankCharacter + " for a blank)");
        }
        // Walks both maps by pointer, so that the address tells below which of the two a mechanic
        // was written under.
        for (const auto* mechanics : {&cell.cellMechanics, &cell.tileMechanics}) {
            for (const auto& [name, value] : *mechanics) {
                if (EnumUtils::GetTypeFromString<MechanicType>(name) == MechanicType::None) {
                    report.Error("unknown mechanic \"" + name + "\" on the starting board");
                    // An unknown name has no type to validate a value against, and it must not
                    // enter the counts.
                    continue;
                }
                const auto type = EnumUtils::GetTypeFromString<MechanicType>(name);
                if (mechanics == &cell.tileMechanics && BelongsToTheCell(type)) {
                    report.Error("mechanic \"" + name + "\" at " + std::to_string(cell.row) + "," +
                                 std::to_string(cell.column) +
                                 " is under tileMechanics; it belongs to the cell (cellMechanics)");
                }
                // The board keeps what the mechanics configuration allows; a
                // value it clamps is not the level the file describes.
                const int kept = ValidateMechanicsValueQry::Execute(type, value);
                // The lower bound is tested apart from the clamp, so a 0 is an error even if the
                // configuration would keep it as 0. Where a 5 would be kept as 3, the two differ
                // and the message shows both.
                if (value < 1 || kept != value) {
                    report.Error("mechanic \"" + name + "\" has the value " + std::to_string(value) +
                                 ", which the board would play as " + std::to_string(kept));
                }
                // The key is the name made from the type, not the text of the file; CheckMissions
                // looks counts up by the same MechanicTypeName.
                ++counts[MechanicTypeName(type)];
            }
        }
    }
    return counts;
}

// Tells whether some rule that is both enabled and named in the rule order can put the letter on
// the board. A rule missing from the order does not count, and an empty order gives false. The
// letter must be in the case the weights use, since the search is exact.
bool RuleCanPlace(const InvisibleHandConfigDataModel& hand, char letter) {
    for (const auto& id : hand.ruleOrder) {
        for (const auto& rule : hand.rules) {
            if (!rule || !rule->enabled || rule->id != id) continue;
            // The weighted rule can place only letters that its weights contain, where empty
            // weights set no limit. With the weights "aab" it can place a but not z, and the
            // search then goes on to the next rule.
            if (rule->id == InvisibleHandConstants::Rule_WeightedRandom2) {
                if (rule->characterWeights.empty() || rule->characterWeights.find(letter) != std::string::npos) {
                    return true;
                }
            } else {
                return true;  // the goal guard and the word rules place goal letters
            }
        }
    }
    return false;
}

// Reports each id of the order that matches no enabled rule. A disabled rule of that id counts as
// missing, just as RuleCanPlace passes over it.
void CheckHand(const InvisibleHandConfigDataModel& hand, LevelReport& report) {
    for (const auto& id : hand.ruleOrder) {
        bool found = false;
        for (const auto& rule : hand.rules) found = found || (rule && rule->enabled && rule->id == id);
        if (!found) report.Error("rule order names \"" + id + "\", which is no enabled rule");
    }
}

// Joins the missions for the level's output line: a wordcontains target with the target value "e"
// and the value 5 reads "wordcontains e 5". The target value is left out when empty.
std::string DescribeMissions(const LevelDataModel& level) {
    if (!level.targets || level.targets->empty()) return "none";
    std::string text;
    for (const auto& target : *level.targets) {
        if (!text.empty()) text += ", ";
        text += target->targetType;
        if (!target->targetValue.empty()) text += " " + target->targetValue;
        text += " " + std::to_string(target->value);
    }
    return text;
}

// Uses the mechanic names as the level writes them, so an unknown one is still visible in the
// output line.
std::string DescribeMechanics(const LevelDataModel& level) {
    if (!level.mechanicsEnabled || level.mechanicsEnabled->mechanicTypes.empty()) return "none";
    std::string text;
    for (const auto& mechanic : level.mechanicsEnabled->mechanicTypes) {
        if (!text.empty()) text += ", ";
        text += mechanic.mechanicType + (mechanic.spawnEnabled ? " (spawning)" : "");
    }
    return text;
}

// Checks that every mission can be made and reached. The counts in onBoard must come from
// BoardMechanics for the same level, and hand must be the configuration the level plays with, its
// own or the default one.
void CheckMissions(const LevelDataModel& level, const std::map<std::string, int>& onBoard,
                   const InvisibleHandConfigDataModel& hand, LevelReport& report) {
    if (!level.targets || level.targets->empty()) {
        report.Error("no mission");
        return;
    }
    for (const auto& target : *level.targets) {
        if (!target) {
            report.Error("an empty mission");
            continue;
        }
        // The mission loader the round uses decides what a target is.
        if (!LoadMissionFromJsonStrQry::CreateMission(*target)) {
            report.Error("unknown mission type \"" + target->targetType + "\"");
            continue;
        }
        // This and the next check do not end the pass, so a disabled mission with a bad value and
        // a bad letter yields three errors.
        if (!target->enabled) report.Error(target->targetType + " mission is disabled and would make no mission");
        if (target->value < 1) report.Error(target->targetType + " mission asks for " + std::to_string(target->value));
        if (target->targetType == "wordcontains") {
            const auto& letter = target->targetValue;
            // The size is tested first, which keeps letter[0] from being read on an empty text.
            // Capitals are refused here, although the starting board accepts them.
            if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') {
                report.Error("letter mission \"" + letter + "\" is no single letter a-z");
            } else if (!RuleCanPlace(hand, letter[0])) {
                report.Error("letter mission \"" + letter + "\": no rule of the invisible hand can place it");
            }
        } else if (target->targetType == "collectable") {
            // The mechanic must be known and also enabled in the level. Without a mechanicsEnabled
            // section the pointer is null, which makes each collectable mission an error.
            const auto type = EnumUtils::GetTypeFromString<MechanicType>(target->targetValue);
            const auto* enabled = level.mechanicsEnabled ? level.mechanicsEnabled->GetMechanic(type) : nullptr;
            if (type == MechanicType::None || !enabled) {
                report.Error("collectable mission \"" + target->targetValue + "\" names no enabled mechanic");
                // The steps below read the enabled entry, which may be null at this point.
                continue;
            }
            const auto it = onBoard.find(MechanicTypeName(type));
            const int count = it == onBoard.end() ? 0 : it->second;
            // A camera or a scanner stays on its cell and counts again at
            // every clear beside it or pass over it: one is enough.
            const bool countsAgain = type == MechanicType::Camera || type == MechanicType::Scanner;
            const int needed = countsAgain ? 1 : target->value;
            // A mechanic that spawns can still arrive during play, so only one that does not must
            // be on the board from the start. With 4 on the board, a mission for 6 is an error and
            // one for 4 passes; a mission for 6 cameras passes with a single camera.
            if (!enabled->spawnEnabled && count < needed) {
                report.Error("collectable mission asks for " + std::to_string(target->value) + " " +
                             target->targetValue + " but the board shows " + std::to_string(count) +
                             " and none spawn");
            }
        }
    }
}

// Each constraint as the level's configuration reads it, strictly: a
// constraint the game cannot take would silently leave the level free.
template <typename Record>
void CheckConstraint(const std::string& id, const engine::Json& json, LevelReport& report) {
    // Filled in place by FromJson. A failed read returns before the checks below, so they see only
    // a record that was read in full.
    Record record;
    try {
        engine::FromJson(json, record);
    } catch (const engine::JsonError& e) {
        report.Error("constraint \"" + id + "\" does not read: " + e.what());
        return;
    }
    for (const auto& member : UnknownMembersOf<Record>(json)) {
        report.Error("unknown member " + member + " of constraint \"" + id + "\"");
    }
    // The records keep their banned items under different member names, and the compiler picks the
    // branch whose member exists. The last branch takes for granted that the record has powerups,
    // so a new constraint type with another list needs a branch of its own to compile.
    const bool empty = [&record] {
        if constexpr (requires { record.letters; }) return record.letters.empty();
        else if constexpr (requires { record.wordLengths; }) return record.wordLengths.empty();
        else return record.powerups.empty();
    }();
    if (empty) report.Error("constraint \"" + id + "\" bans nothing");
}

// Sends each constraint to the record type that its id names. A level without constraints is
// valid.
void CheckConstraints(const LevelDataModel& level, LevelReport& report) {
    if (!level.levelConstraints) return;
    for (const auto& [id, text] : level.levelConstraints->constraints) {
        engine::Json json;
        try {
            // An entry without text is read as JSON null. That parses, so it is reported below as
            // no object rather than as broken JSON.
            json = engine::ParseJson(text.value_or("null"));
        } catch (const engine::JsonError& e) {
            report.Error("constraint \"" + id + "\" is no JSON: " + e.what());
            continue;
        }
        // Comes before the ids, so a known id with an array or a number as its value is reported
        // here and never reaches CheckConstraint.
        if (!json.is_object()) {
            report.Error("constraint \"" + id + "\" is no object");
        } else if (id == LevelConstraintBannedLettersDataModel::Id) {
            CheckConstraint<LevelConstraintBannedLettersDataModel>(id, json, report);
        } else if (id == LevelConstraintBannedWordLengthDataModel::Id) {
            CheckConstraint<LevelConstraintBannedWordLengthDataModel>(id, json, report);
        } else if (id == LevelConstraintBannedPowerupDataModel::Id) {
            CheckConstraint<LevelConstraintBannedPowerupDataModel>(id, json, report);
        } else {
            report.Error("unknown constraint \"" + id + "\"");
        }
    }
}

// True when fewer entries carry letters than the grid has cells. On a 6x6 grid, 36 entries with
// letters give false and 35 give true; an entry with mechanics but no letters is not counted as
// authored.
bool DrawsLetters(const LevelDataModel& level) {
    int authored = 0;
    if (level.startingBoard) {
        for (const auto& cell : level.startingBoard->board.cells) authored += cell && !cell->letters.empty() ? 1 : 0;
    }
    return authored < level.gridSize.rows * level.gridSize.cols;
}

// The starting board's words over the seeds.
std::string StartingWords(const LevelDataModel& level, const WordList& words, LevelReport& report) {
    std::vector<int> counts;
    // One count per seed, both ends included. The seed range must not be empty, because front()
    // and the median below need at least one count.
    for (unsigned seed = kFirstSeed; seed <= kLastSeed; ++seed) counts.push_back(StartingBoardWordCount(level, words, seed));
    std::sort(counts.begin(), counts.end());
    // After the sort the front is the smallest count, so a single seed without a word is enough
    // for an error.
    if (counts.front() == 0) report.Error("a starting board spells no word within the level's lengths");
    // With 20 counts the median is the one at index 10, the upper of the two in the middle. A
    // board that draws no letters gets one figure in place of the two.
    return DrawsLetters(level) ? "starting words min " + std::to_string(counts.front()) + " median " +
                                     std::to_string(counts[counts.size() / 2])
                               : "starting words " + std::to_string(counts.front());
}

// The bot's rounds of one level over the seeds: its line, and its errors.
std::string PlayedSeeds(const BotLevelSummary& summary, LevelReport& report) {
    // Taken from the rounds in the summary, so the text shows how many were really played.
    const int seeds = static_cast<int>(summary.rounds.size());
    std::string text = "bot won " + std::to_string(summary.wins) + "/" + std::to_string(seeds) + ", moves used median " +
                       std::to_string(summary.medianMovesUsed) + " of " + std::to_string(summary.movesBudget);
    // The spare moves are shown only when there was a win to take them from.
    if (summary.wins > 0) {
        text += ", spare moves " + std::to_string(summary.fewestSpare) + " to " + std::to_string(summary.mostSpare);
    }
    if (summary.wins < kWinsNeeded) {
        report.Error("the player bot won on " + std::to_string(summary.wins) + " of " + std::to_string(seeds) +
                     " seeds, fewer than " + std::to_string(kWinsNeeded) + " (" + summary.lossReason + ")");
    }
    // Looks at every round, even when the level has enough wins: one faulty round among 20 is
    // still an error. Of the errors the game logged in a round only the first is quoted, which
    // keeps it to one line.
    for (const auto& round : summary.rounds) {
        const std::string seed = "seed " + std::to_string(round.seed) + ": ";
        if (round.won && round.figures.wordsPlayed == 0) report.Error(seed + "won with no word played");
        if (round.figures.emptyCellBoards > 0) {
            report.Error(seed + "the cell " + round.figures.firstEmptyCell + " stayed empty after the board settled");
        }
        if (!round.errors.empty()) report.Error(seed + "the game logged \"" + round.errors.front() + "\"");
    }
    return text;
}

// The level's errors; prints its line when it reads.
std::vector<std::string> CheckLine(const std::string& line, int number, const WordList& words, std::ostream& out,
                                   std::string& levelName) {
    // The level's name is not known until its data is read, so errors up to then are filed under
    // the line's number.
    LevelReport report("line " + std::to_string(number));
    engine::Json json;
    GsLevelDataWrapper wrapper;
    try {
        // Parsing and conversion share one handler. After either fails there is no level to look
        // at, so this error is the only one the line gives.
        json = engine::ParseJson(line);
        engine::FromJson(json, wrapper);
    } catch (const engine::JsonError& e) {
        report.Error(e.what());
        return report.Errors();
    }
    if (!wrapper.Data) {
        report.Error("no level data");
        return report.Errors();
    }
    const LevelDataModel& level = *wrapper.Data;
    levelName = level.name.empty() ? "line " + std::to_string(number) : level.name;
    // Drops nothing: each error recorded so far has already returned.
    report = LevelReport(levelName);
    for (const auto& member : UnknownMembersOf<GsLevelDataWrapper>(json)) report.Error("unknown member " + member);
    // The level bank and the bundle both hash the compact text of "data";
    // a hash that differs marks a level edited after it was bundled.
    const std::string hash = engine::Sha256Hex(engine::DumpJson(json.at("data")));
    if (wrapper.ContentHash != hash) {
        report.Error("content_hash \"" + wrapper.ContentHash + "\" is not the SHA-256 of its data (" + hash + ")");
    }
    // The number must equal the line's position, counted from 1 with empty lines left out.
    if (wrapper.Number != number) report.Error("number " + std::to_string(wrapper.Number) + " on line " +
                                               std::to_string(number));
    const auto& grid = level.gridSize;
    if (grid.rows < kSmallestGrid || grid.rows > kLargestGrid || grid.cols < kSmallestGrid || grid.cols > kLargestGrid) {
        report.Error("grid " + std::to_string(grid.rows) + "x" + std::to_string(grid.cols) + " is outside " +
                     std::to_string(kSmallestGrid) + "x" + std::to_string(kSmallestGrid) + " to " +
                     std::to_string(kLargestGrid) + "x" + std::to_string(kLargestGrid));
    }
    if (level.maxMoves < 1) report.Error("no moves");
    if (level.levelMinWordLength < 2 || level.levelMinWordLength > level.levelMaxWordLength) {
        report.Error("word lengths " + std::to_string(level.levelMinWordLength) + " to " +
                     std::to_string(level.levelMaxWordLength));
    }
    for (const auto& broken : LevelBounds::Broken(level)) report.Error(broken);
    // The level's own configuration wins over the default. The same choice goes to CheckHand and
    // CheckMissions, so that letters are judged by the rules that were checked.
    const auto hand = level.invisibleHandConfig ? level.invisibleHandConfig : DefaultInvisibleHandConfig();
    CheckHand(*hand, report);
    // Must come before CheckMissions, which needs the counts.
    const auto onBoard = BoardMechanics(level, report);
    for (const auto& [name, count] : onBoard) {
        const auto type = EnumUtils::GetTypeFromString<MechanicType>(name);
        // Catches a mechanic that stands on the board while the level's list leaves it out;
        // without any list, every mechanic on the board is an error.
        if (!level.mechanicsEnabled || !level.mechanicsEnabled->ContainsMechanicType(type)) {
            report.Error("the starting board shows " + name + ", which the level does not enable");
        }
    }
    if (level.mechanicsEnabled) {
        for (const auto& mechanic : level.mechanicsEnabled->mechanicTypes) {
            if (mechanic.MechanicType() == MechanicType::None) {
                report.Error("unknown mechanic \"" + mechanic.mechanicType + "\" enabled");
            }
        }
    }
    CheckMissions(level, onBoard, *hand, report);
    CheckConstraints(level, report);
    // A board the finder cannot take is already an error; playing it would
    // only repeat it.
    const bool playable = report.Errors().empty();
    out << level.name << ": " << grid.rows << "x" << grid.cols << ", " << level.maxMoves << " moves, missions "
        << DescribeMissions(level) << "; mechanics " << DescribeMechanics(level);
    if (playable) out << "; " << StartingWords(level, words, report);
    out << "\n";
    // Read only now, so that an error from StartingWords is included.
    return report.Errors();
}

}  // namespace

bool CheckLevels(const std::filesystem::path& resources, std::ostream& out, std::ostream& err,
                 const LevelCheckOptions& options) {
    // Has to come first, since LoadText below finds its files under this root.
    engine::Resources::SetRoot(resources);
    const auto file = engine::Resources::LoadText(ChapterRemoteConfigDataCtrl::OfflineChapterSetResource);
    if (!file) {
        err << "no built-in chapter set under " << resources.string() << "\n";
        return false;
    }
    // The packaged mechanics settings, which bound each mechanic's value.
    const auto mechanics = engine::Resources::LoadText(kMechanicsResource);
    try {
        // Thrown only to share the handler below, so a missing file and an unreadable one are
        // reported in the same form.
        if (!mechanics) throw engine::JsonError("missing");
        // Must be set before the first CheckLine, because BoardMechanics compares each value with
        // what this configuration allows.
        MechanicsConfigState::SetMechanicsData(
            std::make_shared<MechanicsConfigDataModel>(engine::FromJson<MechanicsConfigDataModel>(engine::ParseJson(*mechanics))));
    } catch (const engine::JsonError& e) {
        err << "cannot read " << kMechanicsResource << ": " << e.what() << "\n";
        return false;
    }
    const auto dictionary = resources / "_ProjectResources" / "Dictionaries" / "default-words.bytes";
    const auto words = WordListFile::LoadDefaultWordList(dictionary);
    // Checked before the word list is dereferenced for CheckLine.
    if (!words.error.empty()) {
        err << "cannot read " << dictionary.string() << ": " << words.error << "\n";
        return false;
    }
    const auto lines = SplitLevelPackLinesDroppingEmpty(*file);
    // Without this test a number past the end would skip every line in the loop and could end as a
    // success with nothing checked.
    if (options.level && (*options.level < 1 || *options.level > static_cast<int>(lines.size()))) {
        err << "no level " << *options.level << " in the built-in chapter set of " << lines.size() << " levels\n";
        return false;
    }
    std::vector<std::string> errors;
    std::vector<std::string> names;
    int number = 0;
    for (const auto& line : lines) {
        ++number;
        // Added for skipped lines too, so that level n is always at index n - 1. With level 3
        // chosen, the first two names stay empty and CheckLine fills the third.
        names.emplace_back();
        if (options.level && number != *options.level) continue;
        auto more = CheckLine(line, number, *words.words, out, names.back());
        errors.insert(errors.end(), more.begin(), more.end());
    }
    // The game's own loader must take the whole set as one chapter.
    if (errors.empty()) {
        // The loader gets all lines even when one level is chosen, and the number of levels it
        // stored must match as well as its result.
        if (!LoadLevels(lines, ChapterRemoteConfigDataCtrl::BuiltInChapterSetId) ||
            ChaptersState::RawLevelsData.size() != lines.size()) {
            errors.push_back("the level loader did not take all " + std::to_string(lines.size()) + " levels");
        }
    }
    // Played only when every level reads: a level the game cannot take
    // is already an error, and playing the others would only take time.
    if (errors.empty() && options.play) {
        // Lives only in this block, so the game has shut down before the root is set again below.
        BotPlay play(resources);
        if (!play.startError().empty()) {
            errors.push_back("the game did not start: " + play.startError());
        } else {
            for (int level = 1; level <= static_cast<int>(lines.size()); ++level) {
                if (options.level && level != *options.level) continue;
                // A fresh report for each level, under the name that CheckLine stored, keeps the
                // errors of one level from being added again with the next.
                LevelReport report(names[static_cast<std::size_t>(level - 1)]);
                const auto summary = play.PlayLevel(level, kFirstSeed, kLastSeed);
                // Flushed after each level, so that progress shows while the bot is still playing.
                out << names[static_cast<std::size_t>(level - 1)] << ": " << PlayedSeeds(summary, report) << std::endl;
                errors.insert(errors.end(), report.Errors().begin(), report.Errors().end());
            }
        }
    }
    // The game's shut-down resets the engine; the settings check reads on.
    engine::Resources::SetRoot(resources);
    for (const auto& error : errors) err << error << "\n";
    out << (options.level ? 1 : lines.size()) << " levels, " << errors.size() << " errors\n";
    // An empty set fails even when no error was recorded.
    return errors.empty() && !lines.empty();
}

}  // namespace lexiburst::tools
