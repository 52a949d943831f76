/*
 * Picks one of the words found on the board and shows it to the player. The choice first narrows
 * the words by length and by dictionary or label, then keeps those with the highest mission
 * progress, and the controller draws one of these at random. A copy of that word goes to the
 * visuals, which raise the text and hint events. The choice passes pointers into the caller's word
 * list along its steps, so that list must outlive them.
 */
#include "mechanics/powerups/find_the_word_powerup.h"

#include <map>
#include <optional>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/play/create_played_word_qry.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/canvas_group.h"
#include "foundation/random/collection_utils.h"
#include "foundation/start_up/app_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/powerups/powerup_queries.h"
#include "presentation/powerups/powerup_description_board_highlight_visuals_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

std::vector<const FoundWord*> FindTheWordChoice::Candidates(const std::vector<FoundWord>& words,
                                                            const FindTheWordPowerupConfigDataModel& config,
                                                            const std::set<std::string>* labels) const {
    // An empty label set counts as no labels, so the dictionary test applies instead of a label
    // test that no word could pass.
    const bool byLabels = labels && config.useLevelLabels && !labels->empty();
    std::vector<const FoundWord*> candidates;
    for (const FoundWord& found : words) {
        const int length = static_cast<int>(found.word.size());
        // Both ends are inclusive: with the default limits of 3 and 10, words of 3 and 10
        // characters stay while 2 and 11 are dropped.
        if (length < config.targetWordLengthMin || length > config.targetWordLengthMax) continue;
        if (!byLabels) {
            if (dictionaryFinds && dictionaryFinds(found.word)) candidates.push_back(&found);
            continue;
        }
        // The tags are looked up by the lower-case word, while the dictionary test above gets the
        // word as the board spells it.
        const std::set<std::string>* tags = tagsOf ? tagsOf(engine::ToLowerInvariant(found.word)) : nullptr;
        if (!tags) continue;
        for (const std::string& label : *labels) {
            if (tags->contains(label)) {
                candidates.push_back(&found);
                // One shared label is enough; stopping here keeps a word with two matching labels
                // from entering the list twice and being drawn more often.
                break;
            }
        }
    }
    // The fallback drops the length limits too, so a board that holds any word at all still yields
    // a candidate.
    if (candidates.empty())
        for (const FoundWord& found : words) candidates.push_back(&found);
    return candidates;
}

// Groups the candidates by progress and returns the group under the highest key. Progress values
// of 0, 2, 1 and 2 give the second and fourth candidates. Without a progress function each
// candidate scores 0, so all of them come back.
std::vector<const FoundWord*> FindTheWordChoice::BestGroup(const std::vector<const FoundWord*>& candidates) const {
    std::map<int, std::vector<const FoundWord*>> groups;
    int highest = 0;
    for (const FoundWord* candidate : candidates) {
        const int progress = missionProgressOf ? missionProgressOf(*candidate) : 0;
        groups[progress].push_back(candidate);
        if (progress > highest) highest = progress;
    }
    const auto best = groups.find(highest);
    return best == groups.end() ? std::vector<const FoundWord*>{} : best->second;
}

std::optional<std::set<std::string>> FindTheWordPowerupFunctionalityCtrl::LevelLabels(
    const FindTheWordPowerupConfigDataModel& config) {
    const auto& runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData;
    // None means that labels play no part, either because the config does not ask for them or
    // because no rules are running. If rules run but none uses labels, the result is an empty set,
    // which Candidates treats the same way.
    if (!config.useLevelLabels || !runtime || runtime->ruleRuntimeDatas.empty()) return std::nullopt;
    std::set<std::string> labels;
    for (const auto& [rule, data] : runtime->ruleRuntimeDatas)
        if (data && data->useLabels.load()) labels.insert(data->wordLabels.begin(), data->wordLabels.end());
    return labels;
}

FindTheWordChoice FindTheWordPowerupFunctionalityCtrl::SceneChoice() {
    FindTheWordChoice choice;
    // The invisible hand's dictionary keeps its words in its rules' tries
    // only, so its own search finds nothing; the game's word list stands in
    // for it.
    choice.dictionaryFinds = [](const std::string& word) {
        const WordDictionaryInvisibleHand* assist = WordDictionaryInvisibleHand::Instance();
        if (assist && assist->Search(word)) return true;
        const WordDictionaryDefault* words = WordDictionaryDefault::Instance();
        return words && words->Search(word);
    };
    const WordDictionaryInvisibleHand* assist = WordDictionaryInvisibleHand::Instance();
    // The records are fetched once for the whole choice. Without the invisible hand's dictionary
    // no word has tags, so a search by labels ends in the fallback to every word.
    auto records = assist ? assist->WordInformationDictionary() : nullptr;
    choice.tagsOf = [records](const std::string& word) -> const std::set<std::string>* {
        const WordInformation* record = records ? records->Find(word) : nullptr;
        return record ? record->tags.get() : nullptr;
    };
    choice.missionProgressOf = [](const FoundWord& word) {
        std::vector<TileCell*> path;
        for (const auto& cell : word.path) path.push_back(cell.Get());
        const auto played = CreatePlayedWordQry::Execute(path, false, false);
        // The progress is summed over the active missions, so a word that advances two missions by
        // 1 each ranks level with one that advances a single mission by 2.
        int sum = 0;
        for (const auto& mission : LevelMissionState::ActiveMissions())
            sum += GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, played);
        return sum;
    };
    return choice;
}

engine::Routine FindTheWordPowerupFunctionalityCtrl::DoPowerupFunctionality() {
    engine::Log::Info("Find The Word functionality start!");
    const BoardManager* board = BoardManager::Instance();
    if (!board || board->FoundWordsOnBoard().empty()) {
        // Marks the run as failed before leaving, since a plain return would count as a success
        // and use up the powerup.
        PowerupFailed();
        co_return;
    }
    // A local copy, because the candidates point into it while the choice is made.
    const std::vector<FoundWord> words = board->FoundWordsOnBoard();
    auto config = GetPowerupFromIdQry<FindTheWordPowerupConfigDataModel>::Execute(powerupID);
    // The default config has no delay, takes lengths 3 to 10 and ignores level labels.
    if (!config) config = std::make_shared<FindTheWordPowerupConfigDataModel>();
    const auto labels = LevelLabels(*config);
    const FindTheWordChoice choice = SceneChoice();
    const auto best = choice.BestGroup(choice.Candidates(words, *config, labels ? &*labels : nullptr));
    auto results = std::make_shared<FindTheWordPowerupResultsDataModel>();
    // The word is copied into the results before the first wait, so later changes to the board
    // cannot alter the choice.
    results->selectedWord = *CollectionUtils::GetRandomElement(best, AppState::Random.get());
    co_await engine::WaitForSeconds{config->delay};
    if (PowerupVisualsCtrl* visuals = powerupVisualsCtrl.Get()) co_await visuals->DoPowerupVisuals(results);
    engine::Log::Info("Find The Word functionality finish!");
}

engine::Routine FindTheWordPowerupVisualsCtrl::DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel> results) {
    const auto found = std::dynamic_pointer_cast<FindTheWordPowerupResultsDataModel>(results);
    // Results of another kind, or none, end the visuals without raising an event.
    if (!found) co_return;
    if (engine::CanvasGroup* group = targetWordCanvasGroup.Get()) group->alpha = 0.0f;
    GameEvents::ClearCurrentPlayedWordText.Raise();
    GameEvents::SetTargetWordText.Raise(found->selectedWord);
    // The hint event waits for the target word's sequence to end.
    co_await PlayAndWait(targetWordSequencer);
    GameEvents::SetHintWord.Raise(found->selectedWord, false);
}

}  // namespace lexiburst
