#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_information.h"
#include "wordgrid/words/word_list.h"
#include "engine/scene/scene_object.h"
#include "sdk/analytics/core/analytics_interface.h"

namespace lexiburst::test {

// The player's dictionary from memory: words, each with a definition or
// none.
class DefinedWordsDictionary : public WordDictionaryDefault {
public:
    void Set(const std::map<std::string, std::optional<std::string>>& words) {
        auto list = std::make_shared<WordList>();
        auto records = std::make_shared<WordInformationTable>();
        for (const auto& [word, definition] : words) {
            list->AddWord(word);
            if (definition) records->GetOrCreateWordInformation(word).definition = *definition;
        }
        PublishWords(std::move(list));
        PublishWordInformation(std::move(records));
    }

protected:
    void Start() override {}
};

struct ScreenInteraction {
    std::string contentData;
    std::string screenName;
    std::string argumentType;
    std::string argumentValue;
    bool operator==(const ScreenInteraction&) const = default;
};

class RecordingAnalytics : public bfn::IAnalytics {
public:
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>&) override {}
    void SendWordGame_ScreenInteractionEvent(const engine::Json& contentData, const std::string& screen_name,
                                             const std::string& argument_type,
                                             const std::string& argument_value) override {
        sent.push_back({contentData.dump(), screen_name, argument_type, argument_value});
    }
    std::vector<ScreenInteraction> sent;
};

}  // namespace lexiburst::test
