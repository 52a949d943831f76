/*
 * Checks how a word list with labels becomes one trie per rule, and when those tries are rebuilt.
 * One table test feeds single words to a RuleCreationContainer. The fixture tests write a gzip
 * list, usually install a configuration in InvisibleHandState, create the dictionary component and
 * wait for its resource copy. They then load directly or raise game events, and read the tries
 * back through the runtime data, which is looked up by rule pointer. What the dictionary announces
 * gathers in one vector, so its order can be checked too.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/dictionaries/rule_creation_container.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "wordgrid/words/word_list.h"
#include "board/events/game_events.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "tests/board/dictionaries/dictionaries_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using Words = std::vector<std::string>;

// Thresholds left out mean no length test, which is not the same as an empty list: the table below
// expects an empty list to reject even "tree".
std::shared_ptr<InvisibleHandRuleDataModel> Rule(std::string id, std::string label = "",
                                                 std::optional<std::vector<int>> thresholds = std::nullopt) {
    auto rule = std::make_shared<InvisibleHandRuleDataModel>();
    rule->enabled = true;
    rule->id = std::move(id);
    rule->dictionaryLabel = std::move(label);
    rule->thresholds = std::move(thresholds);
    return rule;
}

// The words of a trie, in key order.
Words WordsOf(const TrieNode& root) {
    Words words;
    WordList::CollectWords(root, "", words, 1000, 0);
    return words;
}

// Looks the rule up by its address, so it must belong to the configuration now installed. Each
// call loads the root afresh and therefore sees the latest rebuild; the loaded pointer lives until
// the words have been copied out.
Words RuleWords(const std::shared_ptr<InvisibleHandRuleDataModel>& rule) {
    return WordsOf(*InvisibleHandState::CurrentInvisibleHandRuntimeData->Find(rule.get())->rootNode.load());
}

// Each row changes as little as possible from the unfiltered first one, so a failure points at a
// single filter. The label, length and goal letter tests are joined by "and", while inside one
// test a single match is enough.
TEST(InvisibleHandRuleFilterTest, EveryTestOfTheRuleMustPass) {
    struct Case {
        const char* what;
        std::string label;                      // the rule's, lower-cased
        std::optional<std::vector<int>> thresholds;
        bool useGoalLetters;
        bool onlyFirstLetter;
        const char* word;
        const char* wordLabel;
        bool inserted;
    };
    // One goal letter is enough: "arch" has a "c" but no "x" and still passes.
    const std::vector<std::string> goals{"c", "x"};
    // 21 letters, one more than fits. The last row skips the first character through pointer
    // arithmetic and so tests exactly 20. The rows keep raw pointers into this string, so it has
    // to outlive them.
    const std::string longWord(21, 'c');
    const std::vector<Case> cases{
        {"no filter at all", "", std::nullopt, false, false, "tree", "", true},
        {"label among the word's", "common", std::nullopt, false, false, "tree", "rare|common", true},
        {"one of the rule's labels", "rare|common", std::nullopt, false, false, "tree", "common", true},
        {"label missing", "common", std::nullopt, false, false, "tree", "rare", false},
        {"label only a part", "common", std::nullopt, false, false, "tree", "commonest", false},
        {"empty word label", "common", std::nullopt, false, false, "tree", "", false},
        {"length 4 of [4, 5]", "", std::vector<int>{4, 5}, false, false, "tree", "", true},
        {"length 5 of [4, 5]", "", std::vector<int>{4, 5}, false, false, "trees", "", true},
        {"length 3 of [4, 5]", "", std::vector<int>{4, 5}, false, false, "tre", "", false},
        {"length 6 of [4, 5]", "", std::vector<int>{4, 5}, false, false, "treees", "", false},
        {"empty thresholds", "", std::vector<int>{}, false, false, "tree", "", false},
        {"contains a goal letter", "", std::nullopt, true, false, "arch", "", true},
        {"no goal letter", "", std::nullopt, true, false, "tree", "", false},
        {"goal letter first", "", std::nullopt, true, true, "crab", "", true},
        {"goal letter not first", "", std::nullopt, true, true, "arch", "", false},
        {"longer than the search holds", "", std::nullopt, false, false, longWord.c_str(), "", false},
        {"as long as the search holds", "", std::nullopt, false, false, longWord.c_str() + 1, "", true},
    };
    for (const Case& c : cases) {
        RuleCreationContainer container;
        container.rule = Rule("R", c.label, c.thresholds);
        container.rule->useGoalLetters = c.useGoalLetters;
        container.rule->onlyFirstLetterGoalWords = c.onlyFirstLetter;
        if (!c.label.empty()) {
            // Splits the label at each bar. For "rare|common" the first bar is at 4, giving
            // "rare"; the next search starts at 5 and finds none, so the rest, "common", is taken
            // and the loop ends.
            std::size_t start = 0;
            while (true) {
                const auto split = c.label.find('|', start);
                container.wordLabels.push_back(c.label.substr(start, split - start));
                if (split == std::string::npos) break;
                start = split + 1;
            }
        }
        // Without labels the label test has to be off, or the first row, a word with no label,
        // could not pass.
        container.useLabels = !container.wordLabels.empty();
        const auto result = container.HandleRule(c.word, c.wordLabel, goals);
        // The result, the count and the trie have to agree. A rejected word must not leave even
        // part of its letters under the root.
        EXPECT_EQ(result == RuleFilterResult::Inserted, c.inserted) << c.what;
        EXPECT_EQ(container.wordCount, c.inserted ? 1 : 0) << c.what;
        EXPECT_EQ(container.rootNode->Root().HasChildren(), c.inserted) << c.what;
    }
}

class WordDictionaryInvisibleHandTest : public test::TasksTest {
protected:
    void SetUp() override {
        // Both handlers write to the same vector, which makes the order between the two events
        // visible. The second one records the name of the step it is given, not the name of the
        // event.
        GameEvents::IvhDictionaryLoaded.Add([this] { events.push_back("IvhDictionaryLoaded"); });
        GameEvents::LevelInitialisationStepComplete.Add([this](const std::string& step) { events.push_back(step); });
        // The odd lines each take their own path: "tree" has two labels, "a,b,c" has three fields
        // and is logged as an error, "lonely" has an empty label and gets no record, and
        // "Apple,COMMON" has to be lower-cased to match.
        WriteList("ivh-words",
                  "cat,common\n"
                  "tree,common|old\n"
                  "trees,rare\n"
                  "crab,common\n"
                  "arch,common\n"
                  "a,b,c\n"
                  "lonely,\n"
                  "Apple,COMMON\n");
    }

    // Callers pass the bare name, the same one that goes into resourcesFileName; the .bytes ending
    // exists only on disk. Lists written earlier stay in place, since only the named file is
    // written.
    void WriteList(const std::string& name, std::string_view text) {
        const auto root = dataDir() / "resource-root";
        test::WriteGzipFile(root / "_ProjectResources" / "Dictionaries" / (name + ".bytes"), text);
        engine::Resources::SetRoot(root);
    }

    // Returns the configuration so that a test can still change its switches after it is
    // installed. An empty order shuts out no rule, whereas a filled one shuts out the rules it
    // does not name.
    std::shared_ptr<InvisibleHandConfigDataModel> Configure(std::vector<std::shared_ptr<InvisibleHandRuleDataModel>> rules,
                                                            std::vector<std::string> order = {}) {
        auto config = std::make_shared<InvisibleHandConfigDataModel>();
        config->rules = std::move(rules);
        config->ruleOrder = std::move(order);
        InvisibleHandState::SetCurrentInvisibleHand(config);
        return config;
    }

    // A dictionary whose resource copy has ended.
    WordDictionaryInvisibleHand* CreateDictionary(const std::string& list = "ivh-words") {
        auto* dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<WordDictionaryInvisibleHand>();
        // Has to be set before the first frame, because that is when the copy of the named
        // resource starts.
        dictionary->resourcesFileName = list;
        StepFrame();
        // The copy counts as pending even before it starts, so this wait cannot end too early. It
        // also ends when the resource is missing, which lets the same helper serve the failure
        // test.
        EXPECT_TRUE(StepUntilWithin([&] { return !dictionary->IsCopyPending(); }));
        return dictionary;
    }

    std::vector<std::string> events;
};

TEST_F(WordDictionaryInvisibleHandTest, BuildsOneTriePerRuleAndAnnouncesIt) {
    // The capital letter is deliberate: the rule must still match "common" in the list, and the
    // runtime data below holds the lower-cased label.
    const auto common = Rule("W1", "Common");
    const auto lengths = Rule("W2", "", std::vector<int>{4, 5});
    // Enabled, in the order and without filters, so only its id sets it apart from a rule that
    // takes the whole list; its trie must stay empty all the same.
    const auto random = Rule("WR2");
    const auto unordered = Rule("W3");
    const auto disabled = Rule("W4");
    disabled->enabled = false;
    // W4 is in the order, so only its switch can keep it out. W3 is switched on, so only its
    // absence from the order can.
    Configure({common, lengths, random, unordered, disabled}, {"W1", "W2", "WR2", "W4"});
    auto* dictionary = CreateDictionary();

    // True makes the load announce itself. The rebuild test below passes false and expects no
    // events.
    dictionary->LoadRuleBasedDictionaries(true);

    // "trees" is labelled rare and stays out. The five words left are also the word count checked
    // below.
    EXPECT_EQ(RuleWords(common), (Words{"apple", "arch", "cat", "crab", "tree"}));
    // No label is asked for, so "trees" is in; "cat" with 3 letters is too short.
    EXPECT_EQ(RuleWords(lengths), (Words{"apple", "arch", "crab", "tree", "trees"}));
    EXPECT_TRUE(RuleWords(random).empty());
    EXPECT_TRUE(RuleWords(unordered).empty());
    // The rule started out enabled. The load writes to the shared rule object itself, not just to
    // the runtime data.
    EXPECT_FALSE(unordered->enabled);  // the configuration keeps the switch
    EXPECT_TRUE(RuleWords(disabled).empty());

    const auto& runtime = *InvisibleHandState::CurrentInvisibleHandRuntimeData->Find(common.get());
    EXPECT_EQ(runtime.wordCount.load(), 5);
    EXPECT_TRUE(runtime.useLabels.load());
    EXPECT_EQ(runtime.wordLabels, (Words{"common"}));
    EXPECT_FALSE(InvisibleHandState::CurrentInvisibleHandRuntimeData->Find(lengths.get())->useLabels.load());

    EXPECT_EQ(events, (Words{"IvhDictionaryLoaded", "InvisibleHandDictionaryLoaded"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[LoadRuleBasedDictionaries][LX-359]: clearRuleSets: True"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "WordDictionaryInvisibleHand: rule: W4 is disabled"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "WordDictionaryInvisibleHand: rule: W3 is not in rule order"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "WordDictionaryInvisibleHand: cleanedLine: a,b,c, split: 3"));

    // The words' labels are kept in their records; its own trie stays empty.
    const auto records = dictionary->WordInformationDictionary();
    ASSERT_NE(records->Find("tree"), nullptr);
    EXPECT_EQ(*records->Find("tree")->tags, (std::set<std::string>{"common", "old"}));
    EXPECT_EQ(records->Find("lonely"), nullptr);
    EXPECT_FALSE(dictionary->Search("tree"));
    EXPECT_TRUE(dictionary->FindWords("t", 10).empty());
}

// Each pass uses a new rule, configuration and dictionary, so nothing made in the first pass can
// reach the second.
TEST_F(WordDictionaryInvisibleHandTest, ClearRuleSetDecidesWhetherARebuildKeepsTheMadeWords) {
    for (const bool clear : {false, true}) {
        const auto rule = Rule("W1");
        Configure({rule})->clearRuleSet = clear;
        auto* dictionary = CreateDictionary();
        dictionary->LoadRuleBasedDictionaries(false);
        auto runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData->Find(rule.get());
        // "cat" stands for a word already made. It goes into the set the runtime data holds, so it
        // survives only if the rebuild keeps that very set.
        runtime->wordSetsMade.load()->insert("cat");
        // Holding the old set keeps its address in use, so a new set cannot land there and make
        // the pointer comparison below succeed by chance.
        const auto before = runtime->wordSetsMade.load();

        dictionary->RefreshTrieNodesForRules();

        EXPECT_EQ(runtime->wordSetsMade.load() == before, !clear) << clear;
        EXPECT_EQ(runtime->wordSetsMade.load()->count("cat"), clear ? 0u : 1u) << clear;
        // The dictionary has to be gone before the next pass creates its own; the extra frame lets
        // the destruction take effect.
        engine::Destroy(dictionary->sceneObject());
        StepFrame();
    }
    // Neither a load with false nor a refresh may announce anything, in either pass.
    EXPECT_TRUE(events.empty());
}

TEST_F(WordDictionaryInvisibleHandTest, ASearchKeepsTheTrieItStartedWithAcrossARebuild) {
    const auto rule = Rule("W1", "common");
    Configure({rule});
    auto* dictionary = CreateDictionary();
    dictionary->LoadRuleBasedDictionaries(false);
    // Stands in for a search under way. The shared pointer keeps the old trie alive, and the last
    // check shows that a rebuild puts a new root in place instead of changing the one in use.
    const std::shared_ptr<const TrieNode> held =
        InvisibleHandState::CurrentInvisibleHandRuntimeData->Find(rule.get())->rootNode.load();

    // The label is changed on the installed rule, so the refresh has to read it again rather than
    // reuse what the first load derived. Only "trees" is labelled rare.
    rule->dictionaryLabel = "rare";
    dictionary->RefreshTrieNodesForRules();

    EXPECT_EQ(RuleWords(rule), (Words{"trees"}));
    EXPECT_EQ(WordsOf(*held), (Words{"apple", "arch", "cat", "crab", "tree"}));
}

TEST_F(WordDictionaryInvisibleHandTest, GoalLettersComeFromTheLevelsMissions) {
    // The missions have to be assigned before the load that reads their letters. Only the word
    // target supplies one; the score target has an empty letter and must add nothing to the goals.
    test::AssignMissions({test::Target("wordcontains", "c", 3), test::Target("levelscore", "", 100)});
    const auto first = Rule("W1");
    first->useGoalLetters = true;
    first->onlyFirstLetterGoalWords = true;
    const auto anywhere = Rule("W2");
    anywhere->useGoalLetters = true;
    Configure({first, anywhere});
    auto* dictionary = CreateDictionary();
    dictionary->LoadRuleBasedDictionaries(false);
    // "arch" contains the "c" but does not begin with it, so it appears only under the second
    // rule.
    EXPECT_EQ(RuleWords(first), (Words{"cat", "crab"}));
    EXPECT_EQ(RuleWords(anywhere), (Words{"arch", "cat", "crab"}));
}

// A level's configuration that loads while the list is still being copied
// is built once the copy has ended, never from a half-copied file.
TEST_F(WordDictionaryInvisibleHandTest, ALevelConfigurationWaitsForAPendingCopy) {
    const auto rule = Rule("W1", "common");
    Configure({rule});
    auto* dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<WordDictionaryInvisibleHand>();
    dictionary->resourcesFileName = "ivh-words";
    // The request arrives too early to be served and must be remembered. No events may be heard
    // yet, because a level that heard the step complete would go on without its tries.
    GameEvents::LevelConfigLoaded.Raise();  // before the first frame: no copy has even started
    EXPECT_TRUE(dictionary->IsCopyPending());
    EXPECT_TRUE(events.empty());

    // Stepping the frames is what lets the copy end and the waiting build run; the level event is
    // not raised a second time.
    ASSERT_TRUE(StepUntilWithin([&] { return !events.empty(); }));
    EXPECT_EQ(events, (Words{"IvhDictionaryLoaded", "InvisibleHandDictionaryLoaded"}));
    EXPECT_EQ(RuleWords(rule).size(), 5u);
    EXPECT_TRUE(WordDictionaryInvisibleHand::didCopyResThisSession);
}

TEST_F(WordDictionaryInvisibleHandTest, AMissingResourceIsLoggedTriedAgainAtTheNextStartAndDoesNotHangTheLevel) {
    Configure({Rule("W1")});
    auto* dictionary = CreateDictionary("absent-list");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Resources/_ProjectResources/Dictionaries/absent-list not found"));
    // The flag records a successful copy only. If the failure set it too, the second dictionary
    // below would have no reason to try again.
    EXPECT_FALSE(WordDictionaryInvisibleHand::didCopyResThisSession);

    // With no copy pending the load runs at once, and both events come even though there are no
    // words; a level waiting for the step would otherwise never go on.
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_EQ(events, (Words{"IvhDictionaryLoaded", "InvisibleHandDictionaryLoaded"}));
    engine::Destroy(dictionary->sceneObject());
    StepFrame();

    WriteList("absent-list", "cat,common\n");
    CreateDictionary("absent-list");
    EXPECT_TRUE(WordDictionaryInvisibleHand::didCopyResThisSession);
}

TEST_F(WordDictionaryInvisibleHandTest, ACompletedMissionRebuildsTheTriesWithoutEventsWhileOthersAreOpen) {
    // Two open goals, "c" needing two words and "t" needing one, so that completing the first
    // still leaves a letter to filter by.
    const auto& missions = test::AssignMissions({test::Target("wordcontains", "c", 2), test::Target("wordcontains", "t", 1)});
    const auto rule = Rule("W1");
    rule->useGoalLetters = true;
    rule->onlyFirstLetterGoalWords = true;
    Configure({rule});
    auto* dictionary = CreateDictionary();
    GameEvents::LevelConfigLoaded.Raise();
    GameEvents::LevelConfigLoaded.Raise();  // a second load does not subscribe twice
    EXPECT_EQ(missions[0]->OnProgressChanged.HandlerCount(), 1u);
    EXPECT_EQ(RuleWords(rule), (Words{"cat", "crab", "tree", "trees"}));
    // The two loads above have announced themselves; clearing leaves only what the mission handler
    // might add.
    events.clear();

    missions[0]->AddProgress(1);  // progress, not completed: nothing
    EXPECT_EQ(RuleWords(rule).size(), 4u);

    // The second of two completes the mission. The rebuild now takes its letters from the open
    // missions only, which leaves "t" and drops "cat" and "crab".
    missions[0]->AddProgress(1);  // "c" is no longer wanted
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[LX-359][WordDictionaryInvisibleHand][OnMissionProgressChanged] -> Collect 2 c -> Completed"));
    EXPECT_EQ(RuleWords(rule), (Words{"tree", "trees"}));
    EXPECT_TRUE(events.empty());

    // With no mission open the trie stays as the last rebuild left it.
    missions[1]->AddProgress(1);  // all complete: no rebuild
    EXPECT_EQ(RuleWords(rule), (Words{"tree", "trees"}));

    // Switching the object off must drop both kinds of subscription: the one on the mission, seen
    // in the handler count, and the one on the level event, seen in the silence after the raise.
    dictionary->sceneObject()->SetActive(false);
    EXPECT_EQ(missions[0]->OnProgressChanged.HandlerCount(), 0u);
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_TRUE(events.empty());
}

TEST_F(WordDictionaryInvisibleHandTest, AnOversizedThresholdIsLoggedOnce) {
    // 25 is too long to be used, yet the 4 beside it still works. The five-letter "apple" and
    // "trees" stay out, so the two numbers are separate lengths and not the ends of a range.
    const auto rule = Rule("W1", "", std::vector<int>{4, 25});
    Configure({rule});
    auto* dictionary = CreateDictionary();
    dictionary->LoadRuleBasedDictionaries(false);
    dictionary->LoadRuleBasedDictionaries(false);
    // Two loads meet the same threshold but leave one warning, so rebuilds during a level do not
    // fill the log.
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(RuleWords(rule), (Words{"arch", "crab", "tree"}));
}

// Configure is not called here, so there are no rules to build. The events still have to come, in
// the usual order, because the level waits for the step whether or not it has rules.
TEST_F(WordDictionaryInvisibleHandTest, WithoutAConfigurationTheLevelStillHearsTheStepComplete) {
    auto* dictionary = CreateDictionary();
    dictionary->LoadRuleBasedDictionaries(true);
    EXPECT_EQ(events, (Words{"IvhDictionaryLoaded", "InvisibleHandDictionaryLoaded"}));
}

}  // namespace
}  // namespace lexiburst
