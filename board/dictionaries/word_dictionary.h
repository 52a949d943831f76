#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/dictionaries/word_information.h"
#include "wordgrid/words/word_list.h"
#include "board/dictionaries/word_list_file.h"
#include "board/validation/get_word_length_limit_qry.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task.h"
#include "foundation/resources/streaming_assets_service.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// The base of the game's two dictionaries: a scene singleton holding a word
// list (trie and length lists) and the word records, with the queries word
// play makes.
//
// The words and the records are built privately (on a loader thread or the
// main thread) and then published whole, so a reader never sees a
// half-built dictionary. Queries may come from any thread while the
// dictionary lives; a reader that may outlive it (a worker thread) holds a
// snapshot from Words() or WordInformationDictionary() instead.
template <typename T>
class WordDictionary : public Singleton<T> {
public:
    static constexpr char labelSplitChar = WordInformationTable::LabelSplitChar;
    static constexpr const char* dictionariesDirName = "_ProjectResources/Dictionaries";
    static constexpr const char* compressedFileExtension = ".bytes";

    // The word-list resource's name, set by the scene before the first frame.
    std::string resourcesFileName;

    WordDictionary() : _words(_emptyWords.get()) {}

    // The published words; valid while the dictionary lives.
    const WordList& CurrentWords() const { return *_words.load(std::memory_order_acquire); }
    // The published words, kept alive by the caller.
    std::shared_ptr<const WordList> Words() const {
        std::lock_guard lock(_publishMutex);
        return _ownedWords.empty() ? _emptyWords : _ownedWords.back();
    }
    const TrieNode& Root() const { return CurrentWords().Root(); }
    const WordList::WordCounts& WordCountsDictionary() const { return CurrentWords().WordCountsDictionary(); }
    // The published word records (never null), kept alive by the caller.
    std::shared_ptr<const WordInformationTable> WordInformationDictionary() const {
        std::lock_guard lock(_publishMutex);
        return _wordInformation;
    }

    static int MinWordLength() { return GetWordLengthLimitQry::Minimum(); }

    bool Search(std::string_view word) const { return CurrentWords().Search(word, MinWordLength()); }
    bool Contains(std::string_view word) const { return CurrentWords().Contains(word); }
    bool HasPrefix(std::string_view prefix) const { return CurrentWords().HasPrefix(prefix); }
    bool StartsWith(std::string_view prefix) const { return CurrentWords().StartsWith(prefix); }
    bool IsValidPrefix(std::string_view prefix) const { return CurrentWords().IsValidPrefix(prefix); }
    const TrieNode* FindNode(std::string_view prefix) const { return CurrentWords().FindNode(prefix); }
    std::vector<std::string> FindWords(std::string_view prefix, int maxResults) const {
        return CurrentWords().FindWords(prefix, maxResults, MinWordLength());
    }
    static void CollectWords(const TrieNode& node, std::string_view prefix, std::vector<std::string>& words,
                             int maxResults) {
        WordList::CollectWords(node, prefix, words, maxResults, MinWordLength());
    }

    // Copies the packaged resource into the persistent data folder when the
    // copy there differs; gives the file to read (the packaged one when the
    // copy cannot be written).
    static engine::Task<std::filesystem::path> LoadResources(std::string resourcePath, std::string persistentDataDir,
                                        std::string persistentDataFileName) {
        return StreamingAssetsService::CopyFromResourcesToPersistentData(
            std::move(resourcePath), std::move(persistentDataDir), std::move(persistentDataFileName));
    }
    // Decompresses the gzip file and gives each line to callback, in order;
    // throws when the file cannot be read.
    static void LoadGzFileFromPersistentPath(const std::filesystem::path& path,
                                             const std::function<void(std::string_view)>& callback) {
        WordListFile::ReadLines(path, callback);
    }

    // Where a list named `name` is copied before it is read.
    static std::string ResourcePath(const std::string& name) { return std::string(dictionariesDirName) + "/" + name; }
    static std::string PersistentFileName(const std::string& name) { return name + compressedFileExtension; }
    static std::filesystem::path PersistentPath(const std::string& name) {
        return engine::Storage::PersistentDataPath() / dictionariesDirName / PersistentFileName(name);
    }

protected:
    void OnEnable() override { SubscribeActions(); }
    void OnDisable() override { UnsubscribeActions(); }
    virtual void SubscribeActions() {}
    virtual void UnsubscribeActions() {}

    // Any thread. Every published list stays alive as long as the
    // dictionary, so CurrentWords() never dangles; a dictionary publishes
    // its words once or twice in its life.
    void PublishWords(std::shared_ptr<const WordList> words) {
        std::lock_guard lock(_publishMutex);
        _ownedWords.push_back(std::move(words));
        _words.store(_ownedWords.back().get(), std::memory_order_release);
    }
    // Any thread.
    void PublishWordInformation(std::shared_ptr<const WordInformationTable> records) {
        std::lock_guard lock(_publishMutex);
        _wordInformation = std::move(records);
    }

private:
    const std::shared_ptr<const WordList> _emptyWords = std::make_shared<const WordList>();
    std::atomic<const WordList*> _words;
    mutable std::mutex _publishMutex;
    std::vector<std::shared_ptr<const WordList>> _ownedWords;
    std::shared_ptr<const WordInformationTable> _wordInformation = std::make_shared<const WordInformationTable>();
};

}  // namespace lexiburst
