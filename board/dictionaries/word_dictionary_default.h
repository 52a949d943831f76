#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "board/dictionaries/word_dictionary.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace lexiburst {

// The player's dictionary: every playable word, with a definition for many.
//
// At its first frame it copies its two packaged lists into the persistent
// data folder, then reads the word list on one thread and, once the words
// are in, the definitions on a second. Each thread builds privately and
// publishes its result whole; DefaultDictionaryLoaded then reaches its
// listeners on the main thread. Destroying the dictionary stops both threads
// and waits for them.
class WordDictionaryDefault : public WordDictionary<WordDictionaryDefault> {
public:
    // The definitions resource's name, set by the scene before the first
    // frame; empty for none.
    std::string definitionResourcesName;

    ~WordDictionaryDefault() override;

    // The word list is loaded (definitions may still be coming). Any thread.
    bool DidLoadWordDictionary() const { return didLoadWordDictionary.load(std::memory_order_acquire); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    static engine::Task<> LoadDictionaries(engine::Ref<WordDictionaryDefault> self);
    void StartLoaderThreads(bool withDefinitions);
    void LoadWordList(std::stop_token stop, engine::Ref<const engine::Object> life);
    void LoadDefinitions(std::stop_token stop);
    void StopLoaderThreads();

    std::atomic<bool> didLoadWordDictionary{false};
    std::mutex _loadedMutex;
    std::condition_variable_any _loaded;
    std::string _wordsPath;
    std::string _definitionsPath;
    // Last, so that they stop and are joined before anything they use goes.
    std::jthread _wordListThread;
    std::jthread _definitionsThread;
};

}  // namespace lexiburst
