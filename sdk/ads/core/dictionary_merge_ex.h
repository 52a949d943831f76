#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

struct DictionaryMergeEx {
    // Writes every entry of `from` into `to` (a new empty map when `to` is
    // none), replacing same keys, and returns `to`; none `from` changes
    // nothing.
    static std::shared_ptr<AnalyticsDictionary> Merge(std::shared_ptr<AnalyticsDictionary> to,
                                                      const std::shared_ptr<const AnalyticsDictionary>& from) {
        if (!to) to = std::make_shared<AnalyticsDictionary>();
        if (from) {
            for (const auto& [key, value] : *from) (*to)[key] = value;
        }
        return to;
    }
};

}  // namespace bfn
