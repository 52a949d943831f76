#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/dictionaries/rule_creation_container.h"
#include "board/dictionaries/word_dictionary.h"
#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The assist's dictionary: a word list whose words carry labels, split for
// the current level into one trie per invisible-hand rule (by the rule's
// labels, lengths and the level's goal letters). The tries go into the
// rules' runtime records; this dictionary's own word list stays empty, so its
// Search finds nothing.
//
// Its resource is copied into the persistent data folder once per run. The
// rule tries are built on the main thread when a level's configuration loads
// (after a pending copy ends, never from a half-copied file) and again when
// a mission completes while others are open.
class WordDictionaryInvisibleHand : public WordDictionary<WordDictionaryInvisibleHand> {
public:
    using RuleCreationContainer = lexiburst::RuleCreationContainer;

    // The resource has been copied during this run of the app.
    static inline bool didCopyResThisSession = false;
    // The file that copy gave to read: the copy, or the packaged list when
    // the copy could not be written.
    static inline std::filesystem::path wordListPath;

    // Follows the level's missions and builds the rule tries with events.
    void LoadWordListFromTextAsset();
    // Rebuilds the rule tries without events.
    void RefreshTrieNodesForRules();
    // Builds the rule tries now, from the copied list; with triggerEvents
    // raises IvhDictionaryLoaded, then LevelInitialisationStepComplete
    // ("InvisibleHandDictionaryLoaded").
    void LoadRuleBasedDictionaries(bool triggerEvents);
    // The target letters of the level's letter missions.
    static std::vector<std::string> GetGoalCharacters();

    // The resource copy has started and not ended.
    bool IsCopyPending() const { return _copyPending; }

protected:
    void Start() override;
    void SubscribeActions() override;
    void UnsubscribeActions() override;

private:
    void StartCopyIfNeeded();
    static engine::Task<> CopyResource(engine::Ref<WordDictionaryInvisibleHand> self);
    // Builds now, or once a pending copy has ended.
    void RequestBuild(bool triggerEvents);
    void SubscribeToMissions();
    void UnsubscribeFromMissions();
    void OnMissionProgressChanged(Mission& mission);
    void LogOversizedThresholds(const InvisibleHandRuleDataModel& rule);

    bool _copyAttempted = false;
    bool _copyPending = false;
    bool _buildPending = false;
    bool _buildPendingEvents = false;
    engine::SubscriptionSet _missionSubscriptions;
    std::set<std::string> _oversizedRulesLogged;

    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] {
            didCopyResThisSession = false;
            wordListPath.clear();
        });
};

}  // namespace lexiburst
