#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// A catalogue's sections by name, in the catalogue's order.
using ShopSections = nlohmann::ordered_map<std::string, bfn::liveops::ShopSection>;

class ISectionFilter {
public:
    virtual ~ISectionFilter() = default;
    virtual std::shared_ptr<const ShopSections> FilterSections(std::shared_ptr<const ShopSections> sections) const = 0;
};

// Drops the sections of the listed names (exact, case-sensitive). Without
// a list it hands back the very map it was given.
class SectionFilter final : public ISectionFilter {
public:
    explicit SectionFilter(std::optional<std::vector<std::string>> ignoredSections = std::nullopt)
        : _ignoredSections(std::move(ignoredSections)) {}

    std::shared_ptr<const ShopSections> FilterSections(std::shared_ptr<const ShopSections> sections) const override;

private:
    const std::optional<std::vector<std::string>> _ignoredSections;
};

}  // namespace lexiburst
