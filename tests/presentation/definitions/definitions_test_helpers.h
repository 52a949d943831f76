/*
 * Lets definition tests fill the dictionary from a map and read back the screen interactions sent
 * to analytics. Set publishes through the base class, so lookups run on the usual tables, and
 * SendEvent flattens an event into strings that can be compared whole.
 */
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
#include "engine/json/json.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace lexiburst::test {

// The player's dictionary from memory: words, each with a definition or
// none.
class DefinedWordsDictionary : public WordDictionaryDefault {
public:
    // A word without a definition is listed but gets no record, while an empty string gets a
    // record with empty text. Both new tables are built from this call's map alone.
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
    // Skips the base class's start-up, leaving Set as the source of the contents.
    void Start() override {}
};

// The defaulted comparison lets a test check one interaction against a braced value, in this field
// order.
struct ScreenInteraction {
    std::string contentData;
    std::string screenName;
    std::string argumentType;
    std::string argumentValue;
    bool operator==(const ScreenInteraction&) const = default;
};

// Keeps the screen interactions it is sent, as their typed send built them:
// the content data as JSON text and the three data entries.
class RecordingAnalytics : public bfn::IAnalytics {
public:
    std::shared_ptr<bfn::IEventCounter> EventCounter() override { return nullptr; }
    void Init() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override {
        // Other events are dropped, so the size of sent counts screen interactions alone.
        if (event->Name != "Screen_Interaction") return;
        const auto content = event->Payload.Find(bfn::AnalyticsContentData::Key);
        // Missing content data is kept as an empty string, which differs from the "{}" of an empty
        // object.
        sent.push_back({content ? bfn::ToJson(*content).dump() : std::string(), Text(*event, "screen_name"),
                        Text(*event, "argument_type"), Text(*event, "argument_value")});
    }
    void AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&, const std::vector<std::string>&) override {}
    void AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) override {}
    void AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&,
                          const std::vector<std::string>&) override {}
    void AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&,
                           const std::vector<std::string>&) override {}
    std::vector<ScreenInteraction> sent;

private:
    // A missing key and a value that is not a string both read as <absent>, so neither can pass
    // for an empty text.
    static std::string Text(const bfn::AnalyticsEvent& event, const std::string& key) {
        const bfn::AnalyticsValue* value = event.Data.Find(key);
        const std::string* text = value ? value->As<std::string>() : nullptr;
        return text ? *text : std::string("<absent>");
    }
};

}  // namespace lexiburst::test
