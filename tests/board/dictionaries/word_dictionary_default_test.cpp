/*
 * Loads word lists and definitions through a scene component whose loaders run on their own
 * threads, and checks what it answers, announces and logs. A test creates the component, names its
 * two resources and steps frames until the loaded event has arrived on the main thread. Words and
 * definitions become available separately, so tests that need a definition wait for it after the
 * words. The later tests cover missing resources, destruction in the middle of a load, and queries
 * from several threads while loading goes on.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/events/game_events.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/board/dictionaries/dictionaries_test_helpers.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

class WordDictionaryDefaultTest : public test::TasksTest {
protected:
    void SetUp() override {
        // Records the thread as well as the count, because the loading happens elsewhere while the
        // event has to be raised on the thread that steps the frames.
        loadedToken = GameEvents::DefaultDictionaryLoaded.Add([this] {
            ++loadedEvents;
            loadedOnMainThread = std::this_thread::get_id() == mainThread;
        });
    }

    // Lists of this test's own, under a resource root of its own.
    void WriteResource(const std::string& name, std::string_view text) {
        // The content is gzip although the extension is .bytes, and dictionaries name the resource
        // without that extension. Calls within one test share the root, so a second list joins the
        // first.
        const auto root = dataDir() / "resource-root";
        test::WriteGzipFile(root / "_ProjectResources" / "Dictionaries" / (name + ".bytes"), text);
        engine::Resources::SetRoot(root);
    }

    // The names are assigned after AddComponent has returned, so no frame may be stepped before
    // they are set.
    WordDictionaryDefault* CreateDictionary(const std::string& words, const std::string& definitions) {
        auto* dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<WordDictionaryDefault>();
        dictionary->resourcesFileName = words;
        dictionary->definitionResourcesName = definitions;
        return dictionary;
    }

    // The loaders work on real threads: frames are stepped until they are
    // done, within a wall-clock bound.
    bool StepUntilLoaded(WordDictionaryDefault* dictionary) {
        // Waits for both the event and the dictionary's own flag. The event count is not reset, so
        // within a test it only marks the first load.
        return StepUntilWithin([&] { return loadedEvents > 0 && dictionary->DidLoadWordDictionary(); });
    }

    // What the log holds, for the message of a failed wait.
    std::string LogText() {
        std::string text;
        for (const auto& entry : log().Entries()) text += "\n  " + entry.message;
        return text;
    }

    static std::optional<std::string> DefinitionOf(const WordDictionaryDefault& dictionary, const std::string& word) {
        // The records stay in a local while one is read, since Find returns a pointer; the
        // definition is copied out on return.
        const auto records = dictionary.WordInformationDictionary();
        const WordInformation* record = records->Find(word);
        // An empty optional means there is no record, which differs from a record with an empty
        // definition.
        if (!record) return std::nullopt;
        return record->definition;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    engine::EventToken loadedToken = 0;
    int loadedEvents = 0;
    bool loadedOnMainThread = false;
};

TEST_F(WordDictionaryDefaultTest, LoadsThePackagedListsAndAnnouncesItOnTheMainThread) {
    auto* dictionary = CreateDictionary("default-words", "default-definitions");
    // No frame has run yet, and a query before the load simply answers false.
    EXPECT_FALSE(dictionary->Search("cat"));
    ASSERT_TRUE(StepUntilLoaded(dictionary)) << LogText();
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(loadedOnMainThread);

    EXPECT_TRUE(dictionary->Search("cat"));
    EXPECT_TRUE(dictionary->Search("Zebras"));
    EXPECT_FALSE(dictionary->Search("at"));  // kept, but below the minimum of 3
    EXPECT_TRUE(dictionary->Contains("at"));
    EXPECT_FALSE(dictionary->Search("xqzv"));
    EXPECT_TRUE(dictionary->IsValidPrefix("zebr"));
    EXPECT_GT(dictionary->Words()->WordCount(), 50000u);

    ASSERT_TRUE(StepUntilWithin([&] { return DefinitionOf(*dictionary, "cat").has_value(); })) << LogText();
    EXPECT_NE(DefinitionOf(*dictionary, "cat")->find("feline"), std::string::npos);
    // A few more frames give a second announcement the time to show up, now that the definitions
    // are in as well.
    StepFrames(3);
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(WordDictionaryDefaultTest, ReadsItsOwnLineFormats) {
    // The literal is split after the byte order mark because C and a are hex digits and would
    // extend the last escape. Lines may end in \r\n, \r or \n. Trimmed, lowercased and without the
    // empty line between the two \r, they leave cat, apple, at and dog.
    WriteResource("words", "\xEF\xBB\xBF" "Cat\r\n  Apple \r\rat\ndog\n");
    // Lines without a word or without a comma are skipped, "DOG " becomes dog, and the second cat
    // line replaces the first, which leaves 2 records.
    WriteResource("definitions", "cat, a small animal, often kept\n,no word\nno comma\nDOG ,a dog\ncat,a later cat\n");
    auto* dictionary = CreateDictionary("words", "definitions");
    ASSERT_TRUE(StepUntilLoaded(dictionary)) << LogText();
    EXPECT_EQ(dictionary->Words()->WordCount(), 4u);
    EXPECT_TRUE(dictionary->Search("apple"));
    const auto& threes = dictionary->WordCountsDictionary().at(3);
    EXPECT_EQ(std::vector<std::string>(threes.begin(), threes.end()), (std::vector<std::string>{"cat", "dog"}));

    ASSERT_TRUE(StepUntilWithin([&] { return DefinitionOf(*dictionary, "dog").has_value(); }));
    EXPECT_EQ(DefinitionOf(*dictionary, "cat"), "a later cat");
    EXPECT_EQ(DefinitionOf(*dictionary, "dog"), "a dog");
    EXPECT_EQ(dictionary->WordInformationDictionary()->Count(), 2u);
}

TEST_F(WordDictionaryDefaultTest, AMissingWordListIsLoggedAndNothingLoads) {
    auto* dictionary = CreateDictionary("absent-words", "default-definitions");
    ASSERT_TRUE(StepUntilWithin([&] { return log().Count(LogLevel::Exception) > 0; }));
    // The extra frames would let a late event through. The definitions do exist here, but on their
    // own they do not count as a loaded dictionary.
    StepFrames(10);
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "Resources/_ProjectResources/Dictionaries/absent-words not found"));
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_FALSE(dictionary->DidLoadWordDictionary());
    EXPECT_FALSE(dictionary->Search("cat"));
}

TEST_F(WordDictionaryDefaultTest, MissingDefinitionsDoNotKeepTheWordsFromLoading) {
    auto* dictionary = CreateDictionary("default-words", "absent-definitions");
    ASSERT_TRUE(StepUntilLoaded(dictionary)) << LogText();
    EXPECT_TRUE(log().Contains(LogLevel::Exception,
                               "Resources/_ProjectResources/Dictionaries/absent-definitions not found"));
    EXPECT_TRUE(dictionary->Search("cat"));
    // The record dictionary can still be queried; it is just empty.
    EXPECT_EQ(dictionary->WordInformationDictionary()->Count(), 0u);
}

TEST_F(WordDictionaryDefaultTest, DestroyedWhileLoadingItStopsItsThreadsAndAnnouncesNothing) {
    // Destroyed before its first frame, while copying, and while its threads read.
    for (int framesBeforeDestroy = 0; framesBeforeDestroy < 6; ++framesBeforeDestroy) {
        auto* dictionary = CreateDictionary("default-words", "default-definitions");
        StepFrames(framesBeforeDestroy);
        const int eventsBefore = loadedEvents;
        // Read before Destroy, because the component must not be touched afterwards.
        const bool loadedBefore = dictionary->DidLoadWordDictionary();
        engine::Destroy(dictionary->sceneObject());
        StepFrames(10);
        // The event count adds up over the rounds, so it is compared with its value just before
        // the destruction. Rounds whose words had already loaded are not checked.
        if (!loadedBefore) {
            EXPECT_EQ(loadedEvents, eventsBefore) << framesBeforeDestroy;
        }
    }
}

// Word play reads the dictionary on the main thread and on the word finder's
// thread while the loader threads may still be working.
TEST_F(WordDictionaryDefaultTest, QueriesFromSeveralThreadsDuringTheLoadAreSafe) {
    auto* dictionary = CreateDictionary("default-words", "default-definitions");
    std::atomic<bool> done{false};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        // The readers start before any frame is stepped, so their queries run from the empty
        // dictionary through to the loaded one.
        readers.emplace_back([&] {
            while (!done.load()) {
                if (dictionary->Search("cat") && dictionary->IsValidPrefix("ca")) found.fetch_add(1);
                const auto words = dictionary->Words();
                (void)words->FindWords("zeb", 5, 3);
                (void)dictionary->WordInformationDictionary()->Find("cat");
            }
        });
    }
    const bool loaded = StepUntilWithin(
        [&] { return dictionary->DidLoadWordDictionary() && dictionary->WordInformationDictionary()->Count() > 0; });
    // The load may end before a reader has made a full pass over the loaded words, so the readers
    // get time for a hit; the last check judges the outcome.
    StepUntilWithin([&] { return found.load() > 0; });
    done.store(true);
    // Joining comes before the ASSERT because a failed one returns from the test, and destroying a
    // std::thread that is still joinable terminates the process. The readers also use this
    // function's locals by reference.
    for (auto& reader : readers) reader.join();
    ASSERT_TRUE(loaded) << LogText();
    EXPECT_GT(found.load(), 0);
}

}  // namespace
}  // namespace lexiburst
