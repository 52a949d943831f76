/*
 * Runs the load in two stages: a coroutine begun in Start copies the resources and stores their
 * paths, then loader threads read the files at those paths. The threads are tied together by
 * didLoadWordDictionary: the word-list thread publishes the words, sets the flag under
 * _loadedMutex and signals _loaded, and the definitions thread waits for that before it reads a
 * line. Both take a stop token, and StopLoaderThreads, called from OnDestroyed and the destructor,
 * ends and joins them, so their raw this pointers stay valid.
 */
#include "board/dictionaries/word_dictionary_default.h"

#include <exception>
#include <utility>

#include <pthread.h>

#include "wordgrid/words/word_list_lines.h"
#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"

namespace lexiburst {

namespace {

// Thrown by the line callback to leave the reader early; not derived from std::exception, so a
// stop is not logged as a read failure.
struct StopReading {};

void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace

WordDictionaryDefault::~WordDictionaryDefault() { StopLoaderThreads(); }

void WordDictionaryDefault::Start() {
    // Not at creation: the scene sets the resource names after adding the
    // component, and they are read here.
    LoadDictionaries(engine::Ref<WordDictionaryDefault>(this)).Forget();
}

void WordDictionaryDefault::OnDestroyed() { StopLoaderThreads(); }

engine::Task<> WordDictionaryDefault::LoadDictionaries(engine::Ref<WordDictionaryDefault> self) {
    try {
        // Copied before the first co_await, since self may be gone once the coroutine resumes.
        const std::string words = self->resourcesFileName;
        const std::string definitions = self->definitionResourcesName;
        // Each task is held in a local while awaited: temporaries inside a
        // co_await expression trip a known compiler fault in coroutines.
        engine::Task<std::filesystem::path> wordsCopied =
            LoadResources(ResourcePath(words), dictionariesDirName, PersistentFileName(words));
        const std::filesystem::path wordsPath = co_await wordsCopied;
        if (!self) co_return;
        // The definitions are extras: without them the words still load.
        bool withDefinitions = !definitions.empty();
        std::filesystem::path definitionsPath;
        if (withDefinitions) {
            std::exception_ptr failure;
            try {
                engine::Task<std::filesystem::path> definitionsCopied =
                    LoadResources(ResourcePath(definitions), dictionariesDirName, PersistentFileName(definitions));
                definitionsPath = co_await definitionsCopied;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                engine::Log::Exception(failure);
                withDefinitions = false;
            }
            if (!self) co_return;
        }
        // Written before the threads exist, and thread creation makes them visible there, so no
        // lock is needed.
        self->_wordsPath = wordsPath.string();
        self->_definitionsPath = withDefinitions ? definitionsPath.string() : std::string();
        self->StartLoaderThreads(withDefinitions);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void WordDictionaryDefault::StartLoaderThreads(bool withDefinitions) {
    // Taken here, on the main thread, for the hand-over of the loaded event.
    const engine::Ref<const engine::Object> life(this);
    _wordListThread = std::jthread([this, life](std::stop_token stop) { LoadWordList(stop, life); });
    if (withDefinitions) _definitionsThread = std::jthread([this](std::stop_token stop) { LoadDefinitions(stop); });
}

void WordDictionaryDefault::LoadWordList(std::stop_token stop, engine::Ref<const engine::Object> life) {
    NameThisThread("DictWordList");
    WordListFile::DefaultLoad load = WordListFile::LoadDefaultWordList(_wordsPath, stop);
    // Nothing is published and the flag stays false; the definitions thread then leaves its wait
    // through its own stop token.
    if (load.stopped) return;
    // An error does not end the load: the words read before it are still published, an unreadable
    // file gives an empty list, and the loaded event is queued either way.
    if (!load.error.empty()) engine::Log::Error("WordDictionaryDefault: reading " + _wordsPath + " failed: " + load.error);
    for (const std::string& word : load.skippedWords) {
        engine::Log::Error("WordDictionaryDefault: skipped the word \"" + word +
                           "\": a trie node cannot hold more than 127 children");
    }
    PublishWords(std::move(load.words));
    {
        // Storing under the mutex keeps the change from falling between the waiter's test of the
        // flag and its sleep, which would lose the wake-up.
        std::lock_guard lock(_loadedMutex);
        didLoadWordDictionary.store(true, std::memory_order_release);
    }
    _loaded.notify_all();
    MainThreadDispatcherCtrl::Enqueue([life] {
        if (life) GameEvents::DefaultDictionaryLoaded.Raise();
    });
}

void WordDictionaryDefault::LoadDefinitions(std::stop_token stop) {
    NameThisThread("DictDefinition");
    {
        std::unique_lock lock(_loadedMutex);
        // False means a stop came before the words were in.
        if (!_loaded.wait(lock, stop, [this] { return DidLoadWordDictionary(); })) return;
    }
    auto records = std::make_shared<WordInformationTable>();
    try {
        LoadGzFileFromPersistentPath(_definitionsPath, [&](std::string_view line) {
            if (stop.stop_requested()) throw StopReading{};
            auto parsed = WordListLines::ParseDefinition(line);
            if (!parsed) return;
            // A word listed twice keeps its last definition.
            records->GetOrCreateWordInformation(parsed->word).definition = std::move(parsed->definition);
        });
    } catch (const StopReading&) {
        return;
    } catch (const std::exception& error) {
        engine::Log::Error("WordDictionaryDefault: reading " + _definitionsPath + " failed: " + error.what());
    }
    PublishWordInformation(std::move(records));
}

void WordDictionaryDefault::StopLoaderThreads() {
    for (std::jthread* thread : {&_wordListThread, &_definitionsThread}) {
        thread->request_stop();
        // A thread never started or already joined is not joinable, so a second call does nothing.
        if (thread->joinable()) thread->join();
    }
}

}  // namespace lexiburst
