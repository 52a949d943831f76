/*
 * Copies the sections whose names are not listed into a new map, leaving the given one untouched.
 */
#include "leaderboards_shop/shop/controller/section_filter.h"

#include <algorithm>

namespace lexiburst {

std::shared_ptr<const ShopSections> SectionFilter::FilterSections(std::shared_ptr<const ShopSections> sections) const {
    // An empty list is still a list and yields a full copy.
    if (!_ignoredSections || !sections) return sections;
    auto kept = std::make_shared<ShopSections>();
    for (const auto& [name, section] : *sections)
        if (std::find(_ignoredSections->begin(), _ignoredSections->end(), name) == _ignoredSections->end())
            kept->emplace(name, bfn::liveops::ShopSection(section));
    return kept;
}

}  // namespace lexiburst
