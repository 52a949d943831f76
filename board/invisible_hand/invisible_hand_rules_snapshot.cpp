/*
 * Copies the level's search input into a snapshot and later returns the words a run made to the
 * live rules. The shared pointer to each made-word set links the two halves: Take records which
 * set was copied, and JoinMadeWords adds words only where that set is still current.
 */
#include "board/invisible_hand/invisible_hand_rules_snapshot.h"

#include "board/invisible_hand/invisible_hand_strategy.h"
#include "board/validation/get_word_length_limit_qry.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/invisible_hand/ivh_character_db.h"
#include "round/constraints/get_banned_letters_qry.h"

namespace lexiburst {

std::shared_ptr<const InvisibleHandRulesSnapshot> InvisibleHandRulesSnapshot::Take() {
    auto snapshot = std::make_shared<InvisibleHandRulesSnapshot>();
    if (const auto& config = InvisibleHandState::CurrentInvisibleHand) {
        snapshot->hasConfiguration = true;
        snapshot->targetWordsThreshold = config->targetWordsThreshold;
        snapshot->clearRuleSet = config->clearRuleSet;
    }
    snapshot->bannedLetters = GetBannedLettersQry::Execute();
    snapshot->levelMinWordLength = GetWordLengthLimitQry::Minimum();
    if (const auto active = InvisibleHandStrategy::GetActiveRules()) {
        const IvhCharacterDb characters;
        // An active list with no entries still gives a present, empty list, which the search
        // treats differently from none.
        auto& rules = snapshot->activeRules.emplace();
        for (const auto& runtime : *active) {
            InvisibleHandRuleSnapshot entry;
            entry.runtime = runtime;
            // A missing runtime or rule still adds an entry with default fields, so positions
            // match the active list.
            if (runtime && runtime->rule) {
                const InvisibleHandRuleDataModel& rule = *runtime->rule;
                entry.rule.id = rule.id;
                entry.rule.enabled = rule.enabled;
                entry.rule.useGoalLetters = rule.useGoalLetters;
                entry.rule.probability = rule.probability;
                if (!rule.characterWeights.empty()) {
                    entry.rule.weights = characters.ParseWeightedRandomString(rule.characterWeights);
                }
                entry.rule.trie = runtime->letterTrie.load();
                // Loaded once, so that the copied words and the remembered pointer come from the
                // same set even if the runtime's set is replaced.
                if (const auto made = runtime->wordSetsMade.load()) {
                    entry.rule.madeWords = *made;
                    entry.madeSet = made;
                }
            }
            rules.push_back(std::move(entry));
        }
    }
    return snapshot;
}

void JoinMadeWords(const std::vector<InvisibleHandMadeWords>& made) {
    for (const InvisibleHandMadeWords& entry : made) {
        const auto runtime = entry.runtime.lock();
        if (!runtime || entry.words.empty()) continue;
        const auto set = runtime->wordSetsMade.load();
        // Compares identity, not contents. The entry's pointer keeps the old set alive, so a
        // rebuilt set cannot reuse its address and pass for it.
        if (!set || set != entry.madeSet) continue;
        set->insert(entry.words.begin(), entry.words.end());
    }
}

}  // namespace lexiburst
