/*
 * Builds content data and gives analytics values their comparison, type names and JSON form. The
 * two ToJson overloads call each other, so content data inside a payload comes out as a nested
 * object.
 */
#include "sdk/analytics/pipeline/analytics_value.h"

#include "engine/json/json.h"
#include "engine/math/decimal_json.h"

namespace bfn {

AnalyticsContentData::AnalyticsContentData() : contents(std::make_shared<AnalyticsDictionary>()) {}

AnalyticsContentData::AnalyticsContentData(AnalyticsDictionary entries)
    : contents(std::make_shared<AnalyticsDictionary>(std::move(entries))) {}

// Takes a share in the caller's dictionary rather than a copy. A null pointer becomes an empty
// dictionary, because comparison and ToJson dereference contents unchecked.
AnalyticsContentData::AnalyticsContentData(std::shared_ptr<AnalyticsDictionary> entries)
    : contents(entries ? std::move(entries) : std::make_shared<AnalyticsDictionary>()) {}

bool operator==(const AnalyticsContentData& a, const AnalyticsContentData& b) {
    // Entries compare in order, so the same keys and values added in another order are unequal.
    return a.contents == b.contents || *a.contents == *b.contents;
}

const char* AnalyticsValue::TypeName() const {
    static constexpr const char* names[] = {"absent", "string", "bool",   "int16",   "int32",
                                            "int64",  "uint16", "uint32", "uint64",  "float",
                                            "double", "decimal", "AnalyticsContentData"};
    // The names are indexed by the variant's alternative and must follow its order; the assertion
    // catches a differing count, not a swap.
    static_assert(std::size(names) == std::variant_size_v<AnalyticsValueVariant>);
    return names[index()];
}

engine::Json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> engine::Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, AnalyticsContentData>) {
                return ToJson(*held.contents);
            } else {
                return engine::ToJson(held);
            }
        },
        static_cast<const AnalyticsValueVariant&>(value));
}

engine::Json ToJson(const AnalyticsDictionary& dictionary) {
    // Starting from an object makes an empty dictionary {} rather than null.
    engine::Json json = engine::EmptyJsonObject();
    for (const auto& [key, value] : dictionary) json[key] = ToJson(value);
    return json;
}

}  // namespace bfn
