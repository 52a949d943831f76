/*
 * Loads every database named in an index resource. ReadNames gets the list of names, Load passes
 * each one to VisualDataReader as a resource name, and LoadLogged logs the combined errors and
 * keeps just the databases. A broken index yields no names, but a bad entry or an unreadable
 * database does not stop the rest from loading.
 */
#include "presentation/visual_data/visual_database_index.h"

#include <optional>
#include <stdexcept>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "presentation/visual_data/visual_data_reader.h"

namespace lexiburst {

namespace {

std::string IndexError(std::string_view indexName, std::string_view what) {
    return "[VisualData] " + std::string(indexName) + ": " + std::string(what);
}

}  // namespace

std::vector<std::string> VisualDatabaseIndex::ReadNames(std::string_view indexResourceName,
                                                        std::vector<std::string>& errors) {
    std::vector<std::string> names;
    std::optional<std::string> text;
    try {
        text = engine::Resources::LoadText(indexResourceName);
    } catch (const std::invalid_argument& e) {
        errors.push_back(IndexError(indexResourceName, e.what()));
        return names;
    }
    if (!text) {
        errors.push_back(IndexError(indexResourceName, "no such resource"));
        return names;
    }
    engine::Json json;
    try {
        json = engine::ParseJson(*text);
    } catch (const std::exception& e) {
        errors.push_back(IndexError(indexResourceName, std::string("not valid JSON: ") + e.what()));
        return names;
    }
    // For a non-object this is only a placeholder; the check below tests is_object first.
    const auto list = json.is_object() ? json.find("visualDatabases") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        errors.push_back(IndexError(indexResourceName, "expected {\"visualDatabases\": [...]}"));
        return names;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // ["icons", 7, "sounds"] yields the names icons and sounds, plus an error for entry 1.
        if (entry.is_string())
            names.push_back(entry.get<std::string>());
        else
            errors.push_back(IndexError(indexResourceName, "entry " + std::to_string(i) + " is not a string"));
    }
    return names;
}

VisualDatabaseIndex::LoadResult VisualDatabaseIndex::Load(std::string_view indexResourceName) {
    LoadResult result;
    // Holds every name read, including those whose database then fails to load, so names and
    // databases must not be paired by position.
    result.databaseNames = ReadNames(indexResourceName, result.errors);
    for (const auto& name : result.databaseNames) {
        auto read = VisualDataReader::ReadDatabase(name);
        // Errors are taken even when a database came back, because it may have lost some of its
        // records.
        for (auto& error : read.errors) result.errors.push_back(std::move(error));
        if (read.database) result.databases.push_back(std::move(read.database));
    }
    return result;
}

std::vector<std::shared_ptr<VisualDatabaseDataModel>> VisualDatabaseIndex::LoadLogged(
    std::string_view indexResourceName) {
    auto result = Load(indexResourceName);
    VisualDataReader::LogErrors(result.errors);
    // A member of a local is not moved implicitly on return; without std::move the vector would be
    // copied.
    return std::move(result.databases);
}

}  // namespace lexiburst
