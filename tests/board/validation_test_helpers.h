/*
 * Supplies tests with a player's dictionary whose words are given in code, as a component on a
 * scene object of its own, so that queries find it as they would in the game.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "board/dictionaries/word_dictionary_default.h"
#include "wordgrid/words/word_list.h"
#include "engine/scene/scene_object.h"

namespace lexiburst::test {

// The player's dictionary with words given in memory instead of loaded
// from its packaged list.
class InMemoryDefaultDictionary : public WordDictionaryDefault {
public:
    void SetWords(std::initializer_list<std::string> words) {
        auto list = std::make_shared<WordList>();
        for (const auto& word : words) list->AddWord(word);
        PublishWords(std::move(list));
    }
    void SetWords(const std::shared_ptr<const WordList>& list) { PublishWords(list); }

protected:
    // Left empty so that the inherited start-up doesn't run and the words set by the test stay in
    // force.
    void Start() override {}
};

// The returned pointer is for access only; the scene object holds the component.
inline InMemoryDefaultDictionary* CreateDefaultDictionary(std::initializer_list<std::string> words) {
    auto* dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<InMemoryDefaultDictionary>();
    dictionary->SetWords(words);
    return dictionary;
}

}  // namespace lexiburst::test
