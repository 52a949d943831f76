/*
 * Exercises the replacement of a data source, per record type, by an entry in a table of
 * overrides. SetUp points the resource root at a folder in the test's data directory, and tests
 * that need a table write DataSourceOverrides.json there before they first touch the repository. A
 * decorator around a NullDataSource then shows by its result where a load went: a title means the
 * override answered, DataSourceEmpty usually means the wrapped source did. The last test gives a
 * repository its own in-memory table source to follow the save path.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "sdk/core/data/null_data_source.h"
#include "sdk/core/data_overrides/data_source_overrides_repository.h"
#include "sdk/core/data_overrides/overridable_data_source_decorator.h"
#include "sdk/core/data_overrides/overridable_record_types.h"
#include "sdk/core/serialization/json_serializer.h"
#include "sdk/core/serialization/sdk_json_field.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace sdk_test {

// Sits in a named namespace because its qualified name is the key that selects it in the table.
// The JSON key is "title", without the member's leading underscore.
struct CatalogResponse {
    std::optional<std::string> _title;
    // The table is a function-local static, built on the first call and returned by reference
    // afterwards.
    static const engine::JsonFieldTable<CatalogResponse>& JsonFields() {
        static const auto table = engine::MakeJsonFields<CatalogResponse>(BFN_JSON_FIELD(CatalogResponse, _title));
        return table;
    }
};

}  // namespace sdk_test

namespace {

using engine::LogLevel;
using sdk_test::CatalogResponse;
namespace fs = std::filesystem;

class DataSourceOverridesTest : public lexiburst::test::EngineTest {
protected:
    // The type has to be registered before a table naming it is read, because one unknown name
    // rejects the whole table. Catalog.json is written here so that a test only adds the entry
    // pointing at it.
    void SetUp() override {
        root = dataDir() / "resources";
        fs::create_directories(root);
        engine::Resources::SetRoot(root);
        bfn::OverridableRecordTypes::Register<CatalogResponse>();
        Put("Catalog.json", R"({"title":"from override"})");
    }
    void Put(const std::string& name, const std::string& bytes) { sdk_test::WriteBytes(root / name, bytes); }
    // The entry is pasted in as raw JSON, so it must itself be a complete JSON value. With
    // {"is_enabled":false} the file becomes {"sdk_test::CatalogResponse": {"is_enabled":false}}.
    void PutTable(const std::string& entry) {
        Put("DataSourceOverrides.json", "{\"" + bfn::DataSourceTypeName<CatalogResponse>() + "\": " + entry + "}");
    }
    static std::shared_ptr<bfn::DataSourceOverridesRepository> Repository() {
        return bfn::DataSourceOverridesRepository::Instance();
    }
    // The null source answers DataSourceEmpty, which makes a load that fell through easy to tell
    // from one the override served.
    static bfn::OverridableDataSourceDecorator<CatalogResponse> Decorator() {
        return bfn::OverridableDataSourceDecorator<CatalogResponse>(
            std::make_shared<bfn::NullDataSource<CatalogResponse>>());
    }

    fs::path root;
};

// Tables on disk are keyed by this text, so a change in how the name is built would leave their
// entries unmatched.
TEST_F(DataSourceOverridesTest, TypeNameIsTheQualifiedName) {
    EXPECT_EQ(bfn::DataSourceTypeName<CatalogResponse>(), "sdk_test::CatalogResponse");
}

TEST_F(DataSourceOverridesTest, OverrideRecordJson) {
    const bfn::Override entry(true, "Assets/Overrides/Catalog.json", "0f1e", bfn::OverrideType::JsonFile);
    EXPECT_EQ(bfn::JsonSerializer().ToText(entry, false),
              R"({"is_enabled":true,"asset_path":"Assets/Overrides/Catalog.json","guid":"0f1e","override_type":"json_file"})");
    // Reading is looser than writing: the kind matches in upper case although it is written in
    // lower case, and an absent guid becomes nullopt. An unknown kind name throws rather than
    // falling back to a default.
    const auto back = bfn::JsonSerializer().FromText<bfn::Override>(
        R"({"is_enabled":true,"asset_path":"a/b.json","override_type":"DATA_ASSET"})");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->OverrideType(), bfn::OverrideType::DataAsset);
    EXPECT_EQ(back->Guid(), std::nullopt);
    EXPECT_THROW(bfn::JsonSerializer().FromText<bfn::Override>(R"({"override_type":"zip"})"), engine::JsonError);
}

TEST_F(DataSourceOverridesTest, ResourcesAssetPathIsTheBareName) {
    EXPECT_EQ(bfn::Override(true, "Assets/Data/Shop/Catalog.json", {}, bfn::OverrideType::JsonFile).ResourcesAssetPath(),
              "Catalog");
    EXPECT_EQ(bfn::Override(true, "Catalog", {}, bfn::OverrideType::JsonFile).ResourcesAssetPath(), "Catalog");
    // Just the last extension is dropped, so "a/b.c.json" gives "b.c" and not "b".
    EXPECT_EQ(bfn::Override(true, "a/b.c.json", {}, bfn::OverrideType::JsonFile).ResourcesAssetPath(), "b.c");
}

TEST_F(DataSourceOverridesTest, EmptyTablePassesEveryLoadToTheWrappedSource) {
    auto decorator = Decorator();
    // No table file was written, and that is an ordinary state: nothing is enabled and no
    // exception is logged.
    EXPECT_FALSE(Repository()->IsAnyOverrideEnabled());
    EXPECT_EQ(decorator.Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    const auto task = decorator.LoadAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(DataSourceOverridesTest, EnabledJsonFileOverrideIsFoundByItsBareName) {
    // This test creates no Assets/Overrides folder. The load succeeds because the path is cut down
    // to "Catalog", which finds the Catalog.json that SetUp put directly under the root.
    PutTable(R"({"is_enabled":true,"asset_path":"Assets/Overrides/Catalog.json","guid":"g","override_type":"json_file"})");
    auto decorator = Decorator();
    EXPECT_TRUE(Repository()->IsAnyOverrideEnabled());
    const auto result = decorator.Load();
    EXPECT_EQ(result.ErrorCode, bfn::ErrorCode::None);
    ASSERT_NE(result.Result, nullptr);
    EXPECT_EQ(result.Result->_title, "from override");

    const auto task = decorator.LoadAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Result->_title, "from override");
}

TEST_F(DataSourceOverridesTest, DisabledOverrideStillMakesASourceButLoadsGoToTheWrappedOne) {
    PutTable(R"({"is_enabled":false,"asset_path":"Catalog.json","override_type":"json_file"})");
    EXPECT_FALSE(Repository()->HasOverride<CatalogResponse>());
    EXPECT_FALSE(Repository()->IsAnyOverrideEnabled());
    // A source can be built from a disabled entry, so a non-null result here does not mean the
    // override applies. The enabled flag decides that separately.
    EXPECT_NE(Repository()->FromOverride<CatalogResponse>(), nullptr);
    EXPECT_EQ(Decorator().Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
}

TEST_F(DataSourceOverridesTest, ChangesApplyAtOnceOnlyInMemory) {
    auto decorator = Decorator();
    int changed = 0;
    Repository()->AddChangedHandler([&] { ++changed; });

    // The decorator was made before this change and still serves the override on its next load, so
    // the choice is made per load and not fixed at construction.
    Repository()->AddOverride(bfn::DataSourceTypeName<CatalogResponse>(),
                              bfn::Override(true, "Catalog.json", {}, bfn::OverrideType::JsonFile));
    EXPECT_EQ(decorator.Load().Result->_title, "from override");

    // Removing a name that is not in the table leaves the other entry alone.
    Repository()->RemoveOverride("sdk_test::NoSuchType");
    EXPECT_TRUE(Repository()->HasOverride<CatalogResponse>());

    Repository()->RemoveOverride(bfn::DataSourceTypeName<CatalogResponse>());
    EXPECT_EQ(decorator.Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    EXPECT_EQ(changed, 0);  // the packaged table is read-only
    EXPECT_FALSE(fs::exists(root / "DataSourceOverrides.json"));
}

TEST_F(DataSourceOverridesTest, RejectedTableIsEmptyAndLogged) {
    // The string "yes" stands where a boolean is expected, so the read fails and the table counts
    // as empty. Two queries follow but one exception is logged, so the second query does not
    // report the failure again.
    Put("DataSourceOverrides.json", R"({"sdk_test::CatalogResponse": {"is_enabled": "yes"}})");
    EXPECT_FALSE(Repository()->IsAnyOverrideEnabled());
    EXPECT_EQ(Repository()->GetOverride<CatalogResponse>(), std::nullopt);
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
}

TEST_F(DataSourceOverridesTest, AMemberNamingNoKnownTypeRejectsTheWholeTable) {
    // The first entry is valid by itself and would load Catalog.json. It is lost because the
    // second entry's name is unknown, and the log has to carry that name so the bad entry can be
    // found.
    Put("DataSourceOverrides.json",
        "{\"" + bfn::DataSourceTypeName<CatalogResponse>() +
            R"(": {"is_enabled":true,"asset_path":"Catalog.json","override_type":"json_file"},)"
            R"("sdk_test::NoSuchType": {"is_enabled":true,"asset_path":"Catalog.json","override_type":"json_file"}})");
    EXPECT_FALSE(Repository()->IsAnyOverrideEnabled());
    EXPECT_EQ(Repository()->GetOverride<CatalogResponse>(), std::nullopt);
    EXPECT_EQ(Decorator().Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    ASSERT_EQ(log().Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "sdk_test::NoSuchType"));
}

TEST_F(DataSourceOverridesTest, JsonFileOverrideWithMissingOrBrokenText) {
    PutTable(R"({"is_enabled":true,"asset_path":"Missing.json","override_type":"json_file"})");
    // A missing text gives a null result with ErrorCode None, not DataSourceEmpty. A caller that
    // checks the code alone would go on to dereference null.
    const auto missing = Decorator().Load();
    EXPECT_EQ(missing.Result, nullptr);
    EXPECT_EQ(missing.ErrorCode, bfn::ErrorCode::None);

    // The file appears after the first load and the next load sees it, so the earlier miss was not
    // remembered.
    Put("Missing.json", "{ broken");
    EXPECT_EQ(Decorator().Load().ErrorCode, bfn::ErrorCode::JsonDeserializationError);
}

TEST_F(DataSourceOverridesTest, DataAssetOverrideLoadsTheAssetOrGivesEmpty) {
    // An asset keeps its record under "_data", unlike a JSON file override, where the record is
    // the whole text. "Assets/CatalogAsset.asset" is reduced to "CatalogAsset" and found as
    // CatalogAsset.json.
    Put("CatalogAsset.json", R"({"_data": {"title": "from asset"}})");
    PutTable(R"({"is_enabled":true,"asset_path":"Assets/CatalogAsset.asset","override_type":"data_asset"})");
    auto decorator = Decorator();
    EXPECT_EQ(decorator.Load().Result->_title, "from asset");
    const auto task = decorator.LoadAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Result->_title, "from asset");

    // Adding under an existing name replaces that entry. A missing asset yields no source at all,
    // and the load then reports DataSourceEmpty, whereas a missing JSON file reports None with a
    // null result.
    Repository()->AddOverride(bfn::DataSourceTypeName<CatalogResponse>(),
                              bfn::Override(true, "Assets/NoAsset.asset", {}, bfn::OverrideType::DataAsset));
    EXPECT_EQ(Repository()->FromOverride<CatalogResponse>(), nullptr);
    EXPECT_EQ(decorator.Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    const auto empty = decorator.LoadAsync();
    ASSERT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(empty.Result().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
}

TEST_F(DataSourceOverridesTest, UnknownKindIsNotImplemented) {
    // A number is accepted for the kind when the table is read, unlike an unknown name, so the
    // unsupported value 7 surfaces at load time.
    PutTable(R"({"is_enabled":true,"asset_path":"Catalog.json","override_type":7})");
    auto decorator = Decorator();
    EXPECT_THROW((void)decorator.Load(), bfn::NotImplementedError);
    // LoadAsync does not throw to its caller; the same error is carried by the faulted task.
    const auto task = decorator.LoadAsync();
    EXPECT_TRUE(task.IsFaulted());
}

// A table source that keeps what it is given, to show the save path.
class MemoryTableSource final : public bfn::IMutableDataSource<bfn::DataSourceOverrideTable> {
public:
    engine::NewSubscription AddUpdatedHandler(UpdatedHandler) override { return {}; }
    void RemoveUpdatedHandler(engine::EventToken) override {}
    // Null until the first save, so the repository has to cope with a source that has no table
    // yet.
    bfn::ActionResult<bfn::DataSourceOverrideTable> Load() override { return saved; }
    bfn::ActionResult<> Save(std::shared_ptr<bfn::DataSourceOverrideTable> data) override {
        saved = std::move(data);
        return bfn::ErrorCode::None;
    }
    std::shared_ptr<bfn::DataSourceOverrideTable> saved;
};

TEST_F(DataSourceOverridesTest, MutableTableSourceIsSavedAndChangedRaised) {
    auto source = std::make_shared<MemoryTableSource>();
    // Built directly rather than through Instance(), so the shared repository and its packaged
    // table play no part.
    bfn::DataSourceOverridesRepository repository(source);
    int changed = 0;
    repository.AddChangedHandler([&] { ++changed; });
    repository.AddOverride("T", bfn::Override(true, "x", {}, bfn::OverrideType::JsonFile));
    ASSERT_NE(source->saved, nullptr);
    EXPECT_EQ(source->saved->count("T"), 1u);
    repository.RemoveOverride("T");
    EXPECT_TRUE(source->saved->empty());
    // One notification for the add and one for the remove. With the read-only packaged table the
    // same two calls raise none.
    EXPECT_EQ(changed, 2);
}

}  // namespace
