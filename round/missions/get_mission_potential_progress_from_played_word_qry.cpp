/*
 * Previews a word's worth to a mission by the mission's kind: items for a collectable, counted
 * letters for a letter mission, the score for a score mission. Each path can use either the word's
 * own multiplier or its total one, as the multiplier config's flags say. The mission is only read,
 * but the letter path may fill the word's letter tables.
 */
#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"

#include <cstdlib>

#include "round/config/get_word_game_config_qry.h"
#include "round/missions/calculate_played_word_potential_mission_contribution_cmd.h"
#include "round/missions/mission_mechanic_reads.h"

namespace lexiburst {

namespace {

int CountOf(const std::optional<std::map<std::string, int>>& table, const std::string& letter) {
    if (!table) return 0;
    const auto found = table->find(letter);
    return found == table->end() ? 0 : found->second;
}

int CollectableProgress(const CollectableMission& mission, const PlayedWordDataModel& word,
                        const MultiplierConfigDataModel* multiplier) {
    const auto value = word.clearedMechanics.Get(mission.TargetValue());
    if (!value || !MissionMechanicReads::CountsForPlayedWordProgress(*value)) return 0;
    // The sign is dropped, as ContributeMissionProgressCmd does for real progress, so a value of
    // -2 previews as 2.
    int amount = std::abs(value->value);
    // With 2 items, a total multiplier of 6 and a word multiplier of 3, the result is 12 when
    // mechanicsUsesTotalMultiplier is set and 6 when it is not.
    if (multiplier && multiplier->multipliesMechanics && MissionMechanicReads::ProgressIsMultiplied(*value))
        amount *= multiplier->mechanicsUsesTotalMultiplier ? word.multiplier : word.wordMultiplier;
    return amount;
}

int LetterProgress(const LetterMission& mission, const std::shared_ptr<PlayedWordDataModel>& word,
                   const MultiplierConfigDataModel* multiplier) {
    // The tables are filled on first need and stay on the word, so the next letter mission asked
    // about reuses them.
    if (!word->potentialWordPathLetterMissionContribution || !word->potentialExtraClearLetterMissionContribution)
        CalculatePlayedWordPotentialMissionContributionCmd::Execute(word);
    const std::string& letter = mission.TargetValue();
    const auto wordGameConfig = GetWordGameConfigQry::Execute();
    const auto contribution = wordGameConfig ? wordGameConfig->missionContributionConfig : nullptr;
    // Without a contribution config a word is worth at most 1, from its path alone, and no
    // multiplier applies.
    if (!contribution) return CountOf(word->potentialWordPathLetterMissionContribution, letter) > 0 ? 1 : 0;

    int count = CountOf(word->potentialWordPathLetterMissionContribution, letter);
    if (contribution->extraClearsContribute) count += CountOf(word->potentialExtraClearLetterMissionContribution, letter);
    // Two matches on the path and one in the extra cells count as 3 when both flags are set, and
    // as 1 when allMissionInstancesContribute is off. A multiplier of 2 then makes that 6 or 2.
    const int counted = contribution->allMissionInstancesContribute ? count : (count > 0 ? 1 : 0);
    if (multiplier && multiplier->multipliesLetters)
        return counted * (multiplier->lettersUsesTotalMultiplier ? word->multiplier : word->wordMultiplier);
    return counted;
}

int ScoreProgress(const PlayedWordDataModel& word, const MultiplierConfigDataModel* multiplier) {
    if (multiplier && multiplier->enabled && multiplier->multipliesScore)
        return multiplier->scoreUsesTotalMultiplier ? word.TotalMultipliedScore() : word.TotalWordMultipliedScore();
    return word.score;
}

}  // namespace

int GetMissionPotentialProgressFromPlayedWordQry::Execute(const std::shared_ptr<Mission>& mission,
                                                          const std::shared_ptr<PlayedWordDataModel>& word) {
    if (!mission || !word || mission->IsComplete()) return 0;
    const auto multiplier = MissionMechanicReads::MultiplierConfig();
    if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get()))
        return CollectableProgress(*collectable, *word, multiplier.get());
    if (const auto* letters = dynamic_cast<const LetterMission*>(mission.get()))
        return LetterProgress(*letters, word, multiplier.get());
    // The three kinds are sibling classes, so the order of these casts does not matter.
    if (dynamic_cast<const LevelScoreMission*>(mission.get())) return ScoreProgress(*word, multiplier.get());
    return 0;
}

}  // namespace lexiburst
