/*
 * Turns one labelled word list into a trie and a word set for each usable rule of the level.
 * LevelConfigLoaded subscribes to the missions and requests a build; a completed mission can
 * request another, without events. RequestBuild either builds at once or, while the resource copy
 * runs, leaves flags that CopyResource acts on when it ends. LoadRuleBasedDictionaries fills
 * private containers line by line and stores them into the rules' runtime records after reading
 * ends, so earlier tries stay in place until then. The copy's result is static and shared by later
 * instances, while the pending flags belong to one instance.
 */
#include "board/dictionaries/word_dictionary_invisible_hand.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "wordgrid/letter_search/letter_trie_of_letter_words.h"
#include "wordgrid/words/word_list_lines.h"
#include "wordgrid/words/word_text.h"
#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "mechanics/invisible_hand/invisible_hand_constants.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "round/missions/get_target_values_for_mission_type_qry.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

namespace {

// Cuts at LabelSplitChar and keeps empty parts: "a||b" gives "a", "" and "b", while empty input
// gives no parts at all, which the caller reads as a rule without labels.
std::vector<std::string> SplitLabels(std::string_view labels) {
    std::vector<std::string> parts;
    if (labels.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t split = labels.find(WordInformationTable::LabelSplitChar, start);
        parts.emplace_back(labels.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
        if (split == std::string_view::npos) return parts;
        start = split + 1;
    }
}

}  // namespace

void WordDictionaryInvisibleHand::Start() {
    (void)_resetRegistered;
    // A level configuration may have requested a build, and with it the copy, before this runs;
    // the call then does nothing.
    StartCopyIfNeeded();
}

void WordDictionaryInvisibleHand::StartCopyIfNeeded() {
    // One attempt per instance: without _copyAttempted, a failed copy would be started again by
    // every build request.
    if (didCopyResThisSession || _copyAttempted) return;
    _copyAttempted = true;
    // Set before the coroutine is started, because one that finishes without suspending clears it
    // within the call below.
    _copyPending = true;
    CopyResource(engine::Ref<WordDictionaryInvisibleHand>(this)).Forget();
}

engine::Task<> WordDictionaryInvisibleHand::CopyResource(engine::Ref<WordDictionaryInvisibleHand> self) {
    const std::string name = self->resourcesFileName;
    std::exception_ptr failure;
    std::filesystem::path given;
    try {
        // Held in a local while awaited: temporaries inside a co_await
        // expression trip a known compiler fault in coroutines.
        engine::Task<std::filesystem::path> copied =
            LoadResources(ResourcePath(name), dictionariesDirName, PersistentFileName(name));
        given = co_await copied;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Tried again at the next start.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        } catch (...) {
            engine::Log::Error("WordDictionaryInvisibleHand: copying " + name + " failed");
        }
    } else {
        // Static, so the result is recorded even when this instance was destroyed during the copy,
        // and the next instance need not copy again.
        didCopyResThisSession = true;
        wordListPath = given;
    }
    if (!self) co_return;
    // Reached after a failed copy too, so a build that was waiting still runs.
    self->_copyPending = false;
    if (self->_buildPending) {
        self->_buildPending = false;
        self->LoadRuleBasedDictionaries(std::exchange(self->_buildPendingEvents, false));
    }
}

void WordDictionaryInvisibleHand::RequestBuild(bool triggerEvents) {
    StartCopyIfNeeded();
    if (_copyPending) {
        _buildPending = true;
        // Requests made during the copy merge into one build, which raises events if any of them
        // asked: false then true gives one build with events.
        _buildPendingEvents = _buildPendingEvents || triggerEvents;
        return;
    }
    LoadRuleBasedDictionaries(triggerEvents);
}

void WordDictionaryInvisibleHand::SubscribeActions() {
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { LoadWordListFromTextAsset(); });
}

void WordDictionaryInvisibleHand::UnsubscribeActions() {
    UnsubscribeFromMissions();
}

void WordDictionaryInvisibleHand::LoadWordListFromTextAsset() {
    // A second level configuration must not leave the first level's
    // missions subscribed.
    UnsubscribeFromMissions();
    SubscribeToMissions();
    RequestBuild(true);
}

void WordDictionaryInvisibleHand::RefreshTrieNodesForRules() { RequestBuild(false); }

void WordDictionaryInvisibleHand::SubscribeToMissions() {
    for (const auto& mission : LevelMissionState::ActiveMissions())
        _missionSubscriptions +=
            mission->OnProgressChanged.Add([this](Mission& changed) { OnMissionProgressChanged(changed); });
}

void WordDictionaryInvisibleHand::UnsubscribeFromMissions() { _missionSubscriptions.Clear(); }

void WordDictionaryInvisibleHand::OnMissionProgressChanged(Mission& mission) {
    if (!mission.IsComplete()) return;
    engine::Log::Info("[LX-359][WordDictionaryInvisibleHand][OnMissionProgressChanged] -> " + mission.Title() +
                      " -> Completed");
    if (LevelMissionState::AllMissionsComplete()) return;
    // The goal letters have changed.
    RefreshTrieNodesForRules();
}

std::vector<std::string> WordDictionaryInvisibleHand::GetGoalCharacters() {
    return GetTargetValuesForMissionTypeQry::Execute<LetterMission, std::string>();
}

// Warns once per rule id for the life of this dictionary, at the first threshold over the limit;
// one equal to MaxWordLength still fits.
void WordDictionaryInvisibleHand::LogOversizedThresholds(const InvisibleHandRuleDataModel& rule) {
    if (!rule.thresholds || _oversizedRulesLogged.count(rule.id)) return;
    for (const int threshold : *rule.thresholds) {
        if (threshold <= RuleCreationContainer::MaxWordLength) continue;
        _oversizedRulesLogged.insert(rule.id);
        engine::Log::Warning("WordDictionaryInvisibleHand: rule: " + rule.id + " asks for words of " +
                             std::to_string(threshold) + " letters; the letter search holds at most " +
                             std::to_string(RuleCreationContainer::MaxWordLength) + ", so none enter its trie");
        return;
    }
}

// A null runtime or config skips the rule work but still publishes an empty record table and
// raises the requested events.
void WordDictionaryInvisibleHand::LoadRuleBasedDictionaries(bool triggerEvents) {
    auto records = std::make_shared<WordInformationTable>();
    const std::vector<std::string> goalCharacters = GetGoalCharacters();
    const auto runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData;
    const auto config = InvisibleHandState::CurrentInvisibleHand;

    if (!runtime || !config) {
        // Nothing to build for, but the level's initialisation still waits
        // for this step.
        engine::Log::Warning("WordDictionaryInvisibleHand: no invisible-hand configuration; no rule tries built");
    } else {
        engine::Log::Info(std::string("[LoadRuleBasedDictionaries][LX-359]: clearRuleSets: ") +
                          (config->clearRuleSet ? "True" : "False"));

        // One pending container per usable rule, at the rule's position.
        std::vector<std::optional<RuleCreationContainer>> containers(runtime->ruleRuntimeDatas.size());
        for (std::size_t i = 0; i < runtime->ruleRuntimeDatas.size(); ++i) {
            const auto& [rule, ruleRuntime] = runtime->ruleRuntimeDatas[i];
            // The container stays empty for a skipped rule, so its runtime record keeps what an
            // earlier build stored.
            if (!rule) continue;
            if (!rule->enabled) {
                engine::Log::Info("WordDictionaryInvisibleHand: rule: " + rule->id + " is disabled");
                continue;
            }
            const auto& order = config->ruleOrder;
            if (!order.empty() && std::find(order.begin(), order.end(), rule->id) == order.end()) {
                engine::Log::Info("WordDictionaryInvisibleHand: rule: " + rule->id + " is not in rule order");
                // An empty ruleOrder admits every rule. Otherwise a rule missing from it is
                // switched off in the rule object itself, so later builds with that object stop at
                // the enabled check above.
                rule->enabled = false;
                continue;
            }
            LogOversizedThresholds(*rule);
            RuleCreationContainer& container = containers[i].emplace();
            container.rule = rule;
            container.runtimeData = ruleRuntime;
            container.wordLabels = SplitLabels(word_text::ToLower(rule->dictionaryLabel));
            container.useLabels = !container.wordLabels.empty();
            // Unless clearRuleSet is set, the rule's earlier set object is reused rather than
            // copied, so its entries carry over into the rebuild.
            auto keptSet = ruleRuntime ? ruleRuntime->wordSetsMade.load() : nullptr;
            const bool keepSets = !config->clearRuleSet && keptSet;
            container.wordSetsMade = keepSets ? std::move(keptSet) : std::make_shared<std::unordered_set<std::string>>();
        }

        // Empty when no copy has succeeded in this run; the file at the persistent path is tried
        // then.
        const std::filesystem::path path = wordListPath.empty() ? PersistentPath(resourcesFileName) : wordListPath;
        try {
            LoadGzFileFromPersistentPath(path, [&](std::string_view line) {
                const WordListLines::Labelled parsed = WordListLines::ParseLabelled(line);
                if (parsed.parts != 2) {
                    engine::Log::Error("WordDictionaryInvisibleHand: cleanedLine: " + std::string(line) +
                                       ", split: " + std::to_string(parsed.parts));
                    return;
                }
                // A line with no word before its comma has nothing to add.
                if (parsed.word.empty()) return;
                // Records need a label, but the rules below are offered unlabelled words too.
                if (!parsed.label.empty()) records->CreateWordInformation(parsed.word, parsed.label);
                for (std::size_t i = 0; i < containers.size(); ++i) {
                    auto& container = containers[i];
                    if (!container || !container->rule->enabled ||
                        container->rule->id == InvisibleHandConstants::Rule_WeightedRandom2) {
                        continue;
                    }
                    // A full node costs only this word in this rule's trie; the other rules are
                    // still offered it.
                    if (container->HandleRule(parsed.word, parsed.label, goalCharacters) == RuleFilterResult::NodeFull) {
                        engine::Log::Error("WordDictionaryInvisibleHand: skipped the word \"" + parsed.word +
                                           "\": a trie node cannot hold more than 127 children");
                    }
                }
            });
        } catch (const std::exception& error) {
            // Words read before the failure stay in the containers and are stored below.
            engine::Log::Error("WordDictionaryInvisibleHand: reading " + path.string() + " failed: " + error.what());
        }

        // Stored only now, so the runtime records do not receive a container still being filled. A
        // rule without runtime data has nowhere to put its result, which is dropped.
        for (auto& container : containers) {
            if (!container || !container->runtimeData) continue;
            InvisibleHandRuleRuntimeData& target = *container->runtimeData;
            target.rootNode.store(ArenaTrie::ShareRoot(container->rootNode));
            target.letterTrie.store(LetterTrieOfLetterWords(container->rootNode->Root()));
            target.wordCount.store(container->wordCount);
            target.wordLabels = container->wordLabels;
            target.useLabels.store(container->useLabels);
            target.wordSetsMade.store(container->wordSetsMade);
        }
    }

    PublishWordInformation(std::move(records));
    if (triggerEvents) {
        // Raised after the stores and the publish, so listeners find the new tries and records.
        GameEvents::IvhDictionaryLoaded.Raise();
        GameEvents::LevelInitialisationStepComplete.Raise("InvisibleHandDictionaryLoaded");
    }
}

}  // namespace lexiburst
