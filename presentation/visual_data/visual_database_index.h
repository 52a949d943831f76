#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/visual_data/visual_database_data_model.h"

namespace lexiburst {

// The packaged list of the databases a holder loads, in lookup order:
//   {"visualDatabases": ["VisualData/<database>", ...]}   (resource names)
struct VisualDatabaseIndex {
    static constexpr std::string_view PackagedIndex = "VisualData/visual_databases";

    struct LoadResult {
        std::vector<std::string> databaseNames;                         // as listed
        std::vector<std::shared_ptr<VisualDatabaseDataModel>> databases;  // those that loaded
        std::vector<std::string> errors;
    };

    // The database names the index lists, or none with the errors.
    static std::vector<std::string> ReadNames(std::string_view indexResourceName, std::vector<std::string>& errors);

    // Every listed database that loads, in listed order; a database that
    // cannot be read is left out and the others still load.
    static LoadResult Load(std::string_view indexResourceName = PackagedIndex);

    // The same, each error logged, for a scene's holder.
    static std::vector<std::shared_ptr<VisualDatabaseDataModel>> LoadLogged(
        std::string_view indexResourceName = PackagedIndex);
};

}  // namespace lexiburst
