/*
 * Checks what the simple data sources return when there is a record, when there is nothing, and
 * when reading fails. The fixture points the resource root at a directory under the test's data
 * directory; tests write files there with Put and then load them by path. Error code and record
 * are checked separately, because an absent record is often not an error.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "sdk/core/data/asset_data_source.h"
#include "sdk/core/data/null_data_source.h"
#include "sdk/core/data/resources_data_source.h"
#include "sdk/core/data/resources_raw_data_source.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using sdk_test::ProfileData;
namespace fs = std::filesystem;

class SimpleDataSourcesTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        root = dataDir() / "resources";
        fs::create_directories(root);
        // The root is static state of engine::Resources, so it is set again before each test and
        // must be in place before a source loads.
        engine::Resources::SetRoot(root);
    }
    void Put(const std::string& name, const std::string& bytes) { sdk_test::WriteBytes(root / name, bytes); }

    fs::path root;
};

TEST_F(SimpleDataSourcesTest, NullSourceIsEmptyForBothLoads) {
    bfn::NullDataSource<ProfileData> source;
    EXPECT_EQ(source.Load().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    EXPECT_EQ(source.Load().Result, nullptr);
    const auto task = source.LoadAsync();
    // Asserted first, because the result may only be read from a finished task.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
    EXPECT_TRUE(task.Result().IsError());
}

TEST_F(SimpleDataSourcesTest, ResourceSourceCodes) {
    auto fallback = std::make_shared<ProfileData>();
    // The files are written with their extension, while the sources below ask for them without it.
    Put("Configs/profile.json", R"({"player_name":"packaged","coins":4})");
    Put("Configs/empty.json", "");
    Put("Configs/null.json", "null");
    Put("Configs/broken.json", "{ nope");

    // givesDefault expects the fallback and givesNone expects a null record. With neither set, the
    // record must come from the file; the two are not set together.
    struct Case {
        std::string path;
        std::int32_t code;
        bool givesDefault;
        bool givesNone;
    };
    // The fallback stands in for a missing file, unreadable JSON or a refused path, and only the
    // last two also carry an error code. A file that exists but is empty or holds null gives no
    // record and no error, even though a fallback was supplied.
    const Case cases[] = {
        {"Configs/profile", bfn::ErrorCode::None, false, false},
        {"Configs/missing", bfn::ErrorCode::None, true, false},
        {"Configs/empty", bfn::ErrorCode::None, false, true},
        {"Configs/null", bfn::ErrorCode::None, false, true},
        {"Configs/broken", bfn::ErrorCode::JsonDeserializationError, true, false},
        {"../outside", bfn::ErrorCode::InvalidPath, true, false},
    };
    for (const auto& c : cases) {
        const auto result = bfn::ResourcesDataSource<ProfileData>(c.path, fallback).Load();
        EXPECT_EQ(result.ErrorCode, c.code) << c.path;
        if (c.givesDefault) {
            // Compares pointers: the source hands out the very object it was given as the default,
            // not a copy.
            EXPECT_EQ(result.Result, fallback) << c.path;
        }
        if (c.givesNone) {
            EXPECT_EQ(result.Result, nullptr) << c.path;
        }
        if (!c.givesDefault && !c.givesNone) {
            ASSERT_NE(result.Result, nullptr);
            EXPECT_EQ(result.Result->_playerName, "packaged");
        }
    }
    // Only the rejected text and the refused path are logged.
    EXPECT_EQ(log().Count(LogLevel::Exception), 2u);
}

TEST_F(SimpleDataSourcesTest, ResourceSourceWithoutDefaultGivesNoneForNothing) {
    const auto result = bfn::ResourcesDataSource<ProfileData>("nothing/here").Load();
    EXPECT_EQ(result.Result, nullptr);
    EXPECT_FALSE(result.IsError());
}

TEST_F(SimpleDataSourcesTest, RawResourceSourceGivesTextOrDefault) {
    Put("Texts/greeting.txt", "hello");
    EXPECT_EQ(bfn::ResourcesRawDataSource("Texts/greeting", std::string("x")).Load().Result, "hello");
    const auto missing = bfn::ResourcesRawDataSource("Texts/absent", std::string("x")).Load();
    EXPECT_EQ(missing.Result, "x");
    EXPECT_EQ(missing.ErrorCode, bfn::ErrorCode::None);
}

// The default constructor leaves the record unset; the other hands it to the base class.
class ProfileAsset final : public bfn::AssetDataSource<ProfileData> {
public:
    ProfileAsset() = default;
    explicit ProfileAsset(std::shared_ptr<ProfileData> data) : AssetDataSource(std::move(data)) {}
};

TEST_F(SimpleDataSourcesTest, AssetSourceGivesItsRecordEvenWhenUnset) {
    ProfileAsset unset;
    const auto result = unset.Load();
    // NullDataSource reports DataSourceEmpty, but an unset asset gives a null record with no
    // error, so a caller has to check the record as well as the code.
    EXPECT_EQ(result.Result, nullptr);
    EXPECT_EQ(result.ErrorCode, bfn::ErrorCode::None);

    auto record = std::make_shared<ProfileData>();
    ProfileAsset set(record);
    const auto task = set.LoadAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The same object comes back, so a change made through the result is seen by everyone who
    // holds the record.
    EXPECT_EQ(task.Result().Result, record);
}

}  // namespace
