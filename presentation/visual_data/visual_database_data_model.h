#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// One named group of records, in authored order. Read-only once loaded.
class VisualDatabaseDataModel {
public:
    virtual ~VisualDatabaseDataModel() = default;

    std::string visualDatabaseID;
    std::vector<std::shared_ptr<VisualDataModel>> visualDataModels;

    const std::string& VisualDatabaseID() const { return visualDatabaseID; }

    // The first record whose id matches, ignoring case; nullptr for none.
    virtual std::shared_ptr<VisualDataModel> GetVisualData(std::string_view visualID) const;
};

}  // namespace lexiburst
