#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "presentation/visual_data/visual_database_data_model.h"

namespace lexiburst {

// What one authored file gave: the database or record (none when the file
// as a whole is unusable) and one line per problem, each naming the file.
struct VisualDatabaseReadResult {
    std::shared_ptr<VisualDatabaseDataModel> database;
    std::vector<std::string> errors;
};

struct VisualDataRecordReadResult {
    std::shared_ptr<VisualDataModel> record;
    std::vector<std::string> errors;
};

// The authored JSON form of visual data:
//   a database  {"visualDatabaseID": "...", "visualDataModels": [{"$type": "<kind>", "visualID": "...", ...}]}
//   one record  {"$type": "<kind>", "visualID": "...", ...}
// A file that is not valid JSON, or not of that shape, is unusable as a
// whole. A record of an unknown "$type" or with a field of the wrong type is
// left out and the rest read; a field the record does not give keeps the
// kind's default. `fileName` only names the file in the errors.
struct VisualDataReader {
    static VisualDatabaseReadResult ReadDatabaseText(std::string_view fileName, std::string_view text);
    static VisualDataRecordReadResult ReadRecordText(std::string_view fileName, std::string_view text);

    // The same for a packaged resource, by name without extension; a missing
    // resource is an error.
    static VisualDatabaseReadResult ReadDatabase(std::string_view resourceName);
    static VisualDataRecordReadResult ReadRecord(std::string_view resourceName);

    // The record a component references directly, of kind T (or derived);
    // every problem is logged as an error, and none is returned for a file
    // that gave no such record.
    template <typename T>
    static std::shared_ptr<T> LoadRecord(std::string_view resourceName) {
        auto result = ReadRecord(resourceName);
        LogErrors(result.errors);
        auto typed = std::dynamic_pointer_cast<T>(result.record);
        if (result.record && !typed) LogErrors({WrongKindError(resourceName, *result.record)});
        return typed;
    }

    static void LogErrors(const std::vector<std::string>& errors);

private:
    static std::string WrongKindError(std::string_view resourceName, const VisualDataModel& record);
};

}  // namespace lexiburst
