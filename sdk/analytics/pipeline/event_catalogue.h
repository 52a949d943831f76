#pragma once

// How the rows of event_catalogue.inc become C++: the typed sends on
// IAnalytics (analytics_interface.h declares them, analytics_interface.cpp
// defines them) and the pipeline's built-in milestone tables. A row's
// parameter list becomes the operation's parameter list, and each parameter
// one entry of the event, so an operation, its keys and its milestones
// cannot drift apart.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/decimal.h"
#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

// The milestone counts the catalogue's rows share.
struct CatalogueMilestoneCounts {
    // Rounds played and levels progressed.
    static inline const std::vector<std::int32_t> Rounds = {1,   10,  25,  50,  75,  100,  125,  150,
                                                            200, 300, 400, 500, 750, 1000, 1500, 2000};
    // Ad impressions of each kind.
    static inline const std::vector<std::int32_t> Impressions = {5,  10, 15, 20,  25,  30,  40,  50,  60,
                                                                 70, 80, 90, 100, 110, 120, 130, 140, 150};
};

// The milestone settings of one catalogue row.
struct CatalogueMilestones {
    const char* EventName;
    const std::vector<std::int32_t>* Counts;
    // Only the milestone deliveries reach the sinks.
    bool SendMilestonesOnly;
    // "{0}" stands for the count; nullptr gives "<name>_<count>".
    const char* Format;
};

// The rows that have milestones, in catalogue order.
const std::vector<CatalogueMilestones>& EventCatalogueMilestones();

}  // namespace bfn

// The C++ type of each catalogue type.
#define BFN_CATALOGUE_TYPE_int std::int32_t
#define BFN_CATALOGUE_TYPE_long std::int64_t
#define BFN_CATALOGUE_TYPE_float float
#define BFN_CATALOGUE_TYPE_double double
#define BFN_CATALOGUE_TYPE_decimal const engine::Decimal&
#define BFN_CATALOGUE_TYPE_bool bool
#define BFN_CATALOGUE_TYPE_string const std::optional<std::string>&
#define BFN_CATALOGUE_TYPE_content const AnalyticsContentData&

// An operation that one of the narrowed views declares overrides it.
#define BFN_CATALOGUE_SPECIFIER_IAnalytics
#define BFN_CATALOGUE_SPECIFIER_IRemoteConfigAnalytics override
#define BFN_CATALOGUE_SPECIFIER_IDeepLinksAnalytics override

#define BFN_CATALOGUE_PARAMETER(type, name) BFN_CATALOGUE_TYPE_##type name

// Walking a parenthesised list: BFN_CATALOGUE_EACH(m, ((a, b), (c, d)))
// gives "m(a, b) m(c, d)", BFN_CATALOGUE_LIST the same joined by commas; an
// empty list "()" gives nothing.
#define BFN_CATALOGUE_UNPACK(...) __VA_ARGS__
#define BFN_CATALOGUE_PARENS ()
#define BFN_CATALOGUE_EXPAND(...) \
    BFN_CATALOGUE_EXPAND3(BFN_CATALOGUE_EXPAND3(BFN_CATALOGUE_EXPAND3(BFN_CATALOGUE_EXPAND3(__VA_ARGS__))))
#define BFN_CATALOGUE_EXPAND3(...) \
    BFN_CATALOGUE_EXPAND2(BFN_CATALOGUE_EXPAND2(BFN_CATALOGUE_EXPAND2(BFN_CATALOGUE_EXPAND2(__VA_ARGS__))))
#define BFN_CATALOGUE_EXPAND2(...) \
    BFN_CATALOGUE_EXPAND1(BFN_CATALOGUE_EXPAND1(BFN_CATALOGUE_EXPAND1(BFN_CATALOGUE_EXPAND1(__VA_ARGS__))))
#define BFN_CATALOGUE_EXPAND1(...) __VA_ARGS__

#define BFN_CATALOGUE_EACH(macro, list) BFN_CATALOGUE_EACH_I(macro, BFN_CATALOGUE_UNPACK list)
#define BFN_CATALOGUE_EACH_I(macro, ...) BFN_CATALOGUE_EACH_II(macro, __VA_ARGS__)
#define BFN_CATALOGUE_EACH_II(macro, ...) __VA_OPT__(BFN_CATALOGUE_EXPAND(BFN_CATALOGUE_EACH_STEP(macro, __VA_ARGS__)))
#define BFN_CATALOGUE_EACH_STEP(macro, item, ...) \
    macro item __VA_OPT__(BFN_CATALOGUE_EACH_AGAIN BFN_CATALOGUE_PARENS(macro, __VA_ARGS__))
#define BFN_CATALOGUE_EACH_AGAIN() BFN_CATALOGUE_EACH_STEP

#define BFN_CATALOGUE_LIST(macro, list) BFN_CATALOGUE_LIST_I(macro, BFN_CATALOGUE_UNPACK list)
#define BFN_CATALOGUE_LIST_I(macro, ...) BFN_CATALOGUE_LIST_II(macro, __VA_ARGS__)
#define BFN_CATALOGUE_LIST_II(macro, ...) __VA_OPT__(BFN_CATALOGUE_EXPAND(BFN_CATALOGUE_LIST_STEP(macro, __VA_ARGS__)))
#define BFN_CATALOGUE_LIST_STEP(macro, item, ...) \
    macro item __VA_OPT__(, BFN_CATALOGUE_LIST_AGAIN BFN_CATALOGUE_PARENS(macro, __VA_ARGS__))
#define BFN_CATALOGUE_LIST_AGAIN() BFN_CATALOGUE_LIST_STEP
