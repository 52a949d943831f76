/*
 * Covers reading visual data from JSON at three levels: text handed over in memory, a single
 * resource found by path, and an index that lists databases. The in-memory tests look at the
 * returned value and its error list, while most resource tests first write files under the test's
 * data directory and then check what was returned and what was logged. The expectation running
 * through them is containment: a bad record costs only that record, and a bad database costs only
 * that database. Errors carry the name given to the reader, so a problem can be traced to its
 * source.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "foundation/records/text_color_profile_asset.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "presentation/visual_data/visual_database_index.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

class VisualDataReaderTest : public test::EngineTest {
protected:
    // A resource root of the test's own, with the given files.
    void UseResources(const std::vector<std::pair<std::string, std::string>>& files) {
        // Every call writes to the same folder, so a second call in one test adds to the earlier
        // files instead of starting from an empty root.
        const auto root = dataDir() / "resources";
        for (const auto& [name, text] : files) {
            // The names contain folders, as in "VisualData/index.json", and the file write needs
            // those folders to exist.
            std::filesystem::create_directories((root / name).parent_path());
            engine::Storage::WriteFile(root / name, text);
        }
        // Names written here end in ".json", but the loaders are given the path without it:
        // "Look/title" finds "Look/title.json".
        engine::Resources::SetRoot(root);
    }
};

TEST_F(VisualDataReaderTest, ADatabaseKeepsItsRecordsInAuthoredOrderWithTheirKindsAndFields) {
    const auto result = VisualDataReader::ReadDatabaseText("db.json", R"({
        "visualDatabaseID": "profiles",
        "visualDataModels": [
            {"$type": "TextColorProfileAsset", "visualID": "title", "textProfile": {"useFaceColor": false}},
            {"$type": "VisualDataModel", "visualID": "plain"}
        ]})");
    EXPECT_TRUE(result.errors.empty());
    // Fatal on purpose, because the lines below dereference the database.
    ASSERT_TRUE(result.database);
    EXPECT_EQ(result.database->VisualDatabaseID(), "profiles");
    ASSERT_EQ(result.database->visualDataModels.size(), 2u);
    // The list holds base pointers, so the cast shows that "$type" picked the concrete class.
    const auto title = std::dynamic_pointer_cast<TextColorProfileAsset>(result.database->visualDataModels[0]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->VisualID(), "title");
    // False is not the default for this field, so it can only have come from the nested object in
    // the text.
    EXPECT_FALSE(title->textProfile.useFaceColor);
    EXPECT_EQ(result.database->visualDataModels[1]->VisualID(), "plain");
}

TEST_F(VisualDataReaderTest, AMissingFieldKeepsTheKindsDefault) {
    // The nested object is present but empty, which checks that defaults hold inside it as well as
    // at the top level.
    const auto result = VisualDataReader::ReadRecordText(
        "title.json", R"({"$type": "TextColorProfileAsset", "visualID": "title", "textProfile": {}})");
    const auto title = std::dynamic_pointer_cast<TextColorProfileAsset>(result.record);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->textProfile.useFaceColor);
    EXPECT_FLOAT_EQ(title->textProfile.outlineWidth, 0.2f);
}

TEST_F(VisualDataReaderTest, ABadRecordIsLeftOutWithOneErrorNamingTheFileAndIndexAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* record;
        const char* errorPart;
    };
    // Each errorPart is only a fragment of the message. For a nested field it is the dotted path,
    // "textProfile.useFaceColor", so the error has to say where in the record the wrong value
    // sits.
    const Case cases[] = {
        {"UnknownType", R"({"$type": "NoSuchKind", "visualID": "x"})", "unknown \"$type\" \"NoSuchKind\""},
        {"MissingType", R"({"visualID": "x"})", "no \"$type\""},
        {"WrongFieldType", R"({"$type": "VisualDataModel", "visualID": 7})", "visualID"},
        {"WrongNestedFieldType", R"({"$type": "TextColorProfileAsset", "textProfile": {"useFaceColor": "no"}})",
         "textProfile.useFaceColor"},
        {"NotAnObject", R"(12)", "expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad record is spliced between two good ones. Indexes count from zero, so the error
        // must say "record 1", and finding both "before" and "after" shows that reading went on
        // past the failure.
        const std::string text = std::string(R"({"visualDatabaseID": "d", "visualDataModels": [
            {"$type": "VisualDataModel", "visualID": "before"}, )") +
                                 c.record + R"(, {"$type": "VisualDataModel", "visualID": "after"}]})";
        const auto result = VisualDataReader::ReadDatabaseText("VisualData/d", text);
        ASSERT_TRUE(result.database);
        ASSERT_EQ(result.database->visualDataModels.size(), 2u);
        EXPECT_EQ(result.database->visualDataModels[0]->VisualID(), "before");
        EXPECT_EQ(result.database->visualDataModels[1]->VisualID(), "after");
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("[VisualData] VisualData/d: record 1: "), std::string::npos) << result.errors[0];
        EXPECT_NE(result.errors[0].find(c.errorPart), std::string::npos) << result.errors[0];
    }
}

TEST_F(VisualDataReaderTest, AnUnusableFileGivesNoDatabaseAndOneErrorNamingIt) {
    // In order: JSON cut off midway, empty text, a list at the root, an ID of the wrong type, and
    // an object where the record list belongs. None of these leaves anything to keep, unlike a
    // single bad record.
    const char* texts[] = {
        "{\"visualDatabaseID\": \"d\", ",
        "",
        "[1, 2]",
        R"({"visualDatabaseID": 3, "visualDataModels": []})",
        R"({"visualDatabaseID": "d", "visualDataModels": {}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto result = VisualDataReader::ReadDatabaseText("VisualData/broken", text);
        EXPECT_FALSE(result.database);
        ASSERT_EQ(result.errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(result.errors[0].rfind("[VisualData] VisualData/broken: ", 0), 0u) << result.errors[0];
    }
}

TEST_F(VisualDataReaderTest, TheIndexLoadsItsDatabasesInOrderAndABrokenOneOnlyLosesItself) {
    UseResources({
        {"VisualData/index.json", R"({"visualDatabases": ["VisualData/a", "VisualData/broken", "VisualData/b"]})"},
        {"VisualData/a.json", R"({"visualDatabaseID": "a", "visualDataModels": []})"},
        {"VisualData/broken.json", R"({"visualDatabaseID": )"},
        {"VisualData/b.json", R"({"visualDatabaseID": "b", "visualDataModels": [{"$type": "Nope"}]})"},
    });
    const auto databases = VisualDatabaseIndex::LoadLogged("VisualData/index");
    // Three names are listed and two databases come back. The one with broken JSON is dropped
    // whole, while "b" stays with an empty list because only its single record was bad.
    ASSERT_EQ(databases.size(), 2u);
    EXPECT_EQ(databases[0]->VisualDatabaseID(), "a");
    EXPECT_EQ(databases[1]->VisualDatabaseID(), "b");
    EXPECT_EQ(databases[1]->visualDataModels.size(), 0u);
    const auto errors = log().Messages(LogLevel::Error);
    // Errors follow the index order, "broken" before "b".
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("[VisualData] VisualData/broken: not valid JSON", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "[VisualData] VisualData/b: record 0: unknown \"$type\" \"Nope\"");
}

TEST_F(VisualDataReaderTest, AMissingIndexOrDatabaseIsAnError) {
    UseResources({{"VisualData/index.json", R"({"visualDatabases": ["VisualData/absent"]})"}});
    EXPECT_TRUE(VisualDatabaseIndex::LoadLogged("VisualData/index").empty());
    EXPECT_TRUE(VisualDatabaseIndex::LoadLogged("VisualData/none").empty());
    // The log gathers messages over both calls, so the absent database comes first and the absent
    // index second.
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[VisualData] VisualData/absent: no such resource",
                                        "[VisualData] VisualData/none: no such resource"}));
}

TEST_F(VisualDataReaderTest, ARecordReadByPathIsOfTheKindAskedForOrNone) {
    UseResources({{"Look/title.json", R"({"$type": "TextColorProfileAsset", "visualID": "title"})"}});
    EXPECT_TRUE(VisualDataReader::LoadRecord<TextColorProfileAsset>("Look/title"));
    // Asking for the base kind accepts a record of a derived kind; the reverse request fails
    // below.
    EXPECT_TRUE(VisualDataReader::LoadRecord<VisualDataModel>("Look/title"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    UseResources({{"Look/plain.json", R"({"$type": "VisualDataModel", "visualID": "plain"})"}});
    EXPECT_FALSE(VisualDataReader::LoadRecord<TextColorProfileAsset>("Look/plain"));
    // A path that climbs out of the resource root gives no record and counts as an error, like the
    // wrong kind above.
    EXPECT_FALSE(VisualDataReader::LoadRecord<VisualDataModel>("../outside"));
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
}

TEST_F(VisualDataReaderTest, ThePackagedIndexLoadsWithoutErrors) {
    // No root is set here, so this reads the resources the fixture starts with, and Load returns
    // its errors.
    const auto result = VisualDatabaseIndex::Load();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.databases.size(), result.databaseNames.size());
    EXPECT_FALSE(result.databases.empty());
}

}  // namespace
}  // namespace lexiburst
