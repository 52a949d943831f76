/*
 * Reads the packaged index and the JSON files under VisualData, prints what each file holds and
 * reports the problems found. The files are sorted, and each goes to the record reader or the
 * database reader depending on its top-level "$type". The names read are then compared with those
 * the index lists. Errors from these steps gather in one vector instead of ending the run, and the
 * result is true only if that vector stays empty.
 */
#include "tools/lexiburst-visuals/visuals_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "presentation/visual_data/visual_database_index.h"

namespace lexiburst::tools {

namespace fs = std::filesystem;

namespace {

// Looks the record up by its runtime type, and falls back to the C++ type's name when the registry
// has no entry for it.
std::string KindName(const VisualDataModel& record) {
    const auto entry = VisualDataTypeRegistry::FindByType(typeid(record));
    return entry ? entry->name : engine::json_detail::TypeName(typeid(record));
}

// The resource name of a file under the root: its relative path without
// the extension, with forward slashes.
std::string ResourceName(const fs::path& root, const fs::path& file) {
    // With root "res", the file "res/VisualData/tiles.json" becomes "VisualData/tiles", the form
    // compared with the index's names.
    fs::path relative = fs::relative(file, root);
    relative.replace_extension();
    return relative.generic_string();
}

// Parses the text only to choose a reader, which is then given the same text again.
bool CarriesOwnType(std::string_view text) {
    try {
        const auto json = engine::ParseJson(text);
        return json.is_object() && json.contains("$type");
    } catch (const engine::JsonError&) {
        return false;  // the database reader reports it
    }
}

void PrintDatabase(std::ostream& out, const std::string& name, const VisualDatabaseDataModel& database) {
    std::map<std::string, int> byKind;
    for (const auto& record : database.visualDataModels) ++byKind[KindName(*record)];
    out << name << ": database \"" << database.VisualDatabaseID() << "\", "
        << database.visualDataModels.size() << " records";
    // The first kind follows a colon and later ones a comma, as in "7 records: 2 A, 5 B"; a
    // database without records ends after its count. The map keeps the kinds in name order.
    const char* separator = ": ";
    for (const auto& [kind, count] : byKind) {
        out << separator << count << " " << kind;
        separator = ", ";
    }
    out << "\n";
}

}  // namespace

bool CheckVisualData(const fs::path& resources, std::ostream& out, std::ostream& err) {
    engine::Resources::SetRoot(resources);
    std::vector<std::string> errors;
    const std::string indexName(VisualDatabaseIndex::PackagedIndex);
    const auto listed = VisualDatabaseIndex::ReadNames(indexName, errors);

    std::vector<fs::path> files;
    const fs::path folder = resources / "VisualData";
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    } else {
        errors.push_back("[VisualData] " + folder.string() + ": no such folder");
    }
    // Directory iteration has no specified order, so sorting keeps the output the same between
    // machines.
    std::sort(files.begin(), files.end());

    std::vector<std::string> seen;
    for (const auto& file : files) {
        const std::string name = ResourceName(resources, file);
        // The index was read above and is neither a record nor a database. It also stays out of
        // the names seen.
        if (name == indexName) continue;
        seen.push_back(name);
        // A file that cannot be read becomes empty text, which is not valid JSON and so goes to
        // the database reader.
        const std::string text = engine::Storage::ReadFile(file).value_or("");
        if (CarriesOwnType(text)) {
            auto result = VisualDataReader::ReadRecordText(name, text);
            errors.insert(errors.end(), result.errors.begin(), result.errors.end());
            if (result.record)
                out << name << ": record \"" << result.record->VisualID() << "\": " << KindName(*result.record) << "\n";
        } else {
            auto result = VisualDataReader::ReadDatabaseText(name, text);
            errors.insert(errors.end(), result.errors.begin(), result.errors.end());
            if (result.database) PrintDatabase(out, name, *result.database);
        }
    }
    // The comparison runs one way: a listed name needs a file, while a file the index leaves out
    // is read and printed without an error for that.
    for (const auto& name : listed)
        if (std::find(seen.begin(), seen.end(), name) == seen.end())
            errors.push_back("[VisualData] " + indexName + ": lists \"" + name + "\", which is no file under VisualData");

    for (const auto& error : errors) err << "error: " << error << "\n";
    out << (errors.empty() ? "ok" : std::to_string(errors.size()) + " errors") << "\n";
    return errors.empty();
}

}  // namespace lexiburst::tools
