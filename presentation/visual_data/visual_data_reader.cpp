/*
 * Turns authored JSON into a database or a single record, collecting problems as text instead of
 * throwing for malformed content. The resource entry points load the text and pass it to the text
 * entry points, which register the kinds, parse, and build records through the shared
 * ReadOneRecord. A problem with the file's overall shape ends the read with no result, while a bad
 * record in a database costs just that record. Errors travel back in the result, and nothing is
 * logged until a caller hands them to LogErrors.
 */
#include "presentation/visual_data/visual_data_reader.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"

namespace lexiburst {

namespace {

constexpr std::string_view kTag = "[VisualData] ";

// For a file "icons" and the reason "no such resource" this gives "[VisualData] icons: no such
// resource".
std::string FileError(std::string_view fileName, std::string_view what) {
    return std::string(kTag) + std::string(fileName) + ": " + std::string(what);
}

// The index counts from zero, so a fault in the third record reads "record 2: ...".
std::string RecordError(std::string_view fileName, std::size_t index, std::string_view what) {
    return FileError(fileName, "record " + std::to_string(index) + ": " + std::string(what));
}

// Parses the text, or records one error naming the file.
std::optional<engine::Json> ParseFile(std::string_view fileName, std::string_view text,
                                      std::vector<std::string>& errors) {
    try {
        return engine::ParseJson(text);
    } catch (const std::exception& e) {
        errors.push_back(FileError(fileName, std::string("not valid JSON: ") + e.what()));
        return std::nullopt;
    }
}

// One record of any registered kind, or none with the reason.
std::shared_ptr<VisualDataModel> ReadOneRecord(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "expected an object, got " + engine::json_detail::KindName(json);
        return nullptr;
    }
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) {
        error = "no \"$type\" string";
        return nullptr;
    }
    const auto& name = type->get_ref<const std::string&>();
    const auto entry = VisualDataTypeRegistry::FindByName(name);
    if (!entry) {
        error = "unknown \"$type\" \"" + name + "\"";
        return nullptr;
    }
    // The record starts with its defaults and the JSON is read over them. If a member throws, the
    // partly filled record is dropped with its error, so callers never see one.
    auto record = entry->create();
    try {
        entry->readMembers(json, *record);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return record;
}

// Separates two failures: an empty result means the resource is missing, while invalid_argument
// carries its own reason. Other exceptions pass through to the caller.
std::optional<std::string> LoadResourceText(std::string_view resourceName, std::vector<std::string>& errors) {
    try {
        if (auto text = engine::Resources::LoadText(resourceName)) return text;
        errors.push_back(FileError(resourceName, "no such resource"));
    } catch (const std::invalid_argument& e) {
        errors.push_back(FileError(resourceName, e.what()));
    }
    return std::nullopt;
}

}  // namespace

VisualDatabaseReadResult VisualDataReader::ReadDatabaseText(std::string_view fileName, std::string_view text) {
    // Must come before any record is read, since an empty registry would make every "$type"
    // unknown.
    VisualDataKinds::RegisterAll();
    VisualDatabaseReadResult result;
    const auto json = ParseFile(fileName, text, result.errors);
    if (!json) return result;
    if (!json->is_object()) {
        result.errors.push_back(FileError(fileName, "expected a database object"));
        return result;
    }
    auto database = std::make_shared<VisualDatabaseDataModel>();
    // A missing id is accepted and leaves the database's id empty; an id of another type rejects
    // the whole file.
    if (const auto id = json->find("visualDatabaseID"); id != json->end()) {
        if (!id->is_string()) {
            result.errors.push_back(FileError(fileName, "\"visualDatabaseID\" is not a string"));
            return result;
        }
        database->visualDatabaseID = id->get<std::string>();
    }
    // A database without this key is valid and has no records.
    if (const auto records = json->find("visualDataModels"); records != json->end()) {
        if (!records->is_array()) {
            result.errors.push_back(FileError(fileName, "\"visualDataModels\" is not an array"));
            return result;
        }
        for (std::size_t i = 0; i < records->size(); ++i) {
            // With three records of which the second is bad, the database gets two, in order, and
            // the errors get one line for "record 1".
            std::string error;
            if (auto record = ReadOneRecord((*records)[i], error))
                database->visualDataModels.push_back(std::move(record));
            else
                result.errors.push_back(RecordError(fileName, i, error));
        }
    }
    // Set only at the end, so the early returns above leave it null. A database that is present
    // can still come with record errors.
    result.database = std::move(database);
    return result;
}

VisualDataRecordReadResult VisualDataReader::ReadRecordText(std::string_view fileName, std::string_view text) {
    VisualDataKinds::RegisterAll();
    VisualDataRecordReadResult result;
    const auto json = ParseFile(fileName, text, result.errors);
    if (!json) return result;
    std::string error;
    result.record = ReadOneRecord(*json, error);
    if (!result.record) result.errors.push_back(FileError(fileName, error));
    return result;
}

VisualDatabaseReadResult VisualDataReader::ReadDatabase(std::string_view resourceName) {
    VisualDatabaseReadResult result;
    const auto text = LoadResourceText(resourceName, result.errors);
    // LoadResourceText adds an error only when it returns no text, so returning the other result
    // loses nothing.
    return text ? ReadDatabaseText(resourceName, *text) : result;
}

VisualDataRecordReadResult VisualDataReader::ReadRecord(std::string_view resourceName) {
    VisualDataRecordReadResult result;
    const auto text = LoadResourceText(resourceName, result.errors);
    return text ? ReadRecordText(resourceName, *text) : result;
}

void VisualDataReader::LogErrors(const std::vector<std::string>& errors) {
    for (const auto& error : errors) engine::Log::Error(error);
}

// The parameter is a reference to a polymorphic type, so typeid names the record's actual kind,
// not VisualDataModel.
std::string VisualDataReader::WrongKindError(std::string_view resourceName, const VisualDataModel& record) {
    return FileError(resourceName, "the record is a " + engine::json_detail::TypeName(typeid(record)) +
                                       ", not the kind asked for");
}

}  // namespace lexiburst
