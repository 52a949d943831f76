/*
 * Checks that DictionaryMergeEx::Merge writes the second map's entries over the first and copes
 * with either one being null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sdk/ads/core/dictionary_merge_ex.h"

namespace {

using bfn::AnalyticsDictionary;

std::shared_ptr<AnalyticsDictionary> Dict(std::initializer_list<std::pair<const char*, int>> entries) {
    auto dict = std::make_shared<AnalyticsDictionary>();
    for (const auto& [key, value] : entries) dict->Set(key, static_cast<std::int32_t>(value));
    return dict;
}

TEST(DictionaryMergeExTest, FromWinsAndNoneIsHandled) {
    const auto made = bfn::DictionaryMergeEx::Merge(nullptr, Dict({{"a", 1}}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, *Dict({{"a", 1}}));

    // The pointer is const but the map behind it is not: the merge changes this very map,
    // overwriting a and adding b.
    const auto to = Dict({{"a", 1}});
    const auto merged = bfn::DictionaryMergeEx::Merge(to, Dict({{"a", 2}, {"b", 3}}));
    EXPECT_EQ(merged, to) << "the same map comes back";
    EXPECT_EQ(*merged, *Dict({{"a", 2}, {"b", 3}}));

    // The expected entries are those left in the map by the merge above, so this check depends on
    // running after it.
    EXPECT_EQ(*bfn::DictionaryMergeEx::Merge(to, nullptr), *Dict({{"a", 2}, {"b", 3}}));
}

}  // namespace
