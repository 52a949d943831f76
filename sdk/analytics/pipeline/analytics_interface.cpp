/*
 * Expands the rows of event_catalogue.inc twice: first into the bodies of the typed sends, then
 * into the table of milestone settings. A send builds a fresh event, fills in its categories,
 * constants and parameters in that order, and passes it to the virtual SendEvent. The row macro is
 * defined before each include and undefined after it, so the same rows can take on another meaning
 * the second time.
 */
#include "sdk/analytics/pipeline/analytics_interface.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace bfn {

namespace {

constexpr std::string_view GlobalCategory = "Global";

// The keys that describe an event rather than parameterise it.
bool IsDataKey(std::string_view key) {
    return key == "argument_type" || key == "argument_value" || key == "screen_name" || key == "game_type";
}

std::shared_ptr<AnalyticsEvent> NewCatalogueEvent(const char* name, std::initializer_list<const char*> categories) {
    auto event = std::make_shared<AnalyticsEvent>();
    event->Name = name;
    event->Categories.assign(categories.begin(), categories.end());
    // A row listing only "Ads" ends up with "Ads", "Global"; one that lists "Global" itself keeps
    // its own order and gets no second copy.
    if (std::find(event->Categories.begin(), event->Categories.end(), GlobalCategory) == event->Categories.end())
        event->Categories.emplace_back(GlobalCategory);
    return event;
}

// Set replaces, so a parameter that repeats a constant's key overwrites the constant's value but
// keeps its place.
void AddField(AnalyticsEvent& event, const char* key, AnalyticsValue value) {
    (IsDataKey(key) ? event.Data : event.Payload).Set(key, std::move(value));
}

// Content data travels as one entry under its own key, whatever the
// parameter's name, until the game's preprocessor spreads it.
void AddField(AnalyticsEvent& event, const char* /*key*/, const AnalyticsContentData& content) {
    event.Payload.Set(AnalyticsContentData::Key, content);
}

}  // namespace

#define BFN_CATALOGUE_CONSTANT(key, value) AddField(*event, key, value);
// The parameter's spelling in the row is the key that is sent, so renaming a parameter renames its
// key.
#define BFN_CATALOGUE_FIELD(type, name) AddField(*event, #name, name);
#define ANALYTICS_EVENT(Declaration, name, categories, constants, parameters, milestones, servedBy) \
    void IAnalytics::Send##Declaration(BFN_CATALOGUE_LIST(BFN_CATALOGUE_PARAMETER, parameters)) {  \
        const auto event = NewCatalogueEvent(name, {BFN_CATALOGUE_UNPACK categories});            \
        BFN_CATALOGUE_EACH(BFN_CATALOGUE_CONSTANT, constants)                                      \
        BFN_CATALOGUE_EACH(BFN_CATALOGUE_FIELD, parameters)                                        \
        SendEvent(event);                                                                          \
    }
#include "sdk/analytics/pipeline/event_catalogue.inc"
#undef ANALYTICS_EVENT
#undef BFN_CATALOGUE_FIELD
#undef BFN_CATALOGUE_CONSTANT

const std::vector<CatalogueMilestones>& EventCatalogueMilestones() {
// A row whose milestones are "()" leaves nothing after the name, and __VA_OPT__ then drops it from
// the table.
#define BFN_CATALOGUE_MILESTONES(name, ...) __VA_OPT__(BFN_CATALOGUE_MILESTONES_ROW(name, __VA_ARGS__))
// This extra step lets the unpacked milestones split into separate arguments before the row macro
// picks them apart.
#define BFN_CATALOGUE_MILESTONES_I(name, ...) BFN_CATALOGUE_MILESTONES(name, __VA_ARGS__)
#define BFN_CATALOGUE_MILESTONES_ROW(name, counts, sendMilestonesOnly, format) \
    CatalogueMilestones{name, &counts, sendMilestonesOnly, format},
#define ANALYTICS_EVENT(Declaration, name, categories, constants, parameters, milestones, servedBy) \
    BFN_CATALOGUE_MILESTONES_I(name, BFN_CATALOGUE_UNPACK milestones)
    static const std::vector<CatalogueMilestones> rows = {
#include "sdk/analytics/pipeline/event_catalogue.inc"
    };
#undef ANALYTICS_EVENT
#undef BFN_CATALOGUE_MILESTONES_ROW
#undef BFN_CATALOGUE_MILESTONES_I
#undef BFN_CATALOGUE_MILESTONES
    return rows;
}

}  // namespace bfn
