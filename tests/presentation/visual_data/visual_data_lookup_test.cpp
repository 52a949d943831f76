/*
 * Checks how visual records are found by database id and record id through the two queries. Small
 * builders make records and databases, and AddHolder puts them on a component in the scene, which
 * the queries locate without being handed it. A miss of any kind gives null and leaves the log
 * empty.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/records/text_color_profile_asset.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::shared_ptr<VisualDataModel> Record(const std::string& id) {
    auto record = std::make_shared<VisualDataModel>();
    record->visualID = id;
    return record;
}

std::shared_ptr<TextColorProfileAsset> Profile(const std::string& id) {
    auto record = std::make_shared<TextColorProfileAsset>();
    record->visualID = id;
    return record;
}

std::shared_ptr<VisualDatabaseDataModel> Database(const std::string& id,
                                                  std::vector<std::shared_ptr<VisualDataModel>> records) {
    auto database = std::make_shared<VisualDatabaseDataModel>();
    database->visualDatabaseID = id;
    database->visualDataModels = std::move(records);
    return database;
}

class VisualDataLookupTest : public test::EngineTest {
protected:
    VisualDatabaseScriptableObjectManager* AddHolder(std::vector<std::shared_ptr<VisualDatabaseDataModel>> databases) {
        auto* object = engine::SceneObject::Create("VisualDatabases");
        auto* holder = object->AddComponent<VisualDatabaseScriptableObjectManager>();
        holder->visualDatabase = std::move(databases);
        return holder;
    }
};

TEST_F(VisualDataLookupTest, DatabasesDifferingOnlyInCaseGiveTheFirstInTheHoldersOrder) {
    const auto first = Database("Currency", {});
    // The third database matches the first query letter for letter, yet the earlier one wins:
    // order decides, not the closer spelling.
    AddHolder({Database("other", {}), first, Database("currency", {})});
    EXPECT_EQ(GetVisualDatabaseQry::Execute("currency"), first);
    EXPECT_EQ(GetVisualDatabaseQry::Execute("CURRENCY"), first);
}

TEST_F(VisualDataLookupTest, RecordsDifferingOnlyInCaseGiveTheFirstInAuthoredOrder) {
    const auto first = Record("Coins");
    AddHolder({Database("currency", {Record("gems"), first, Record("coins")})});
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("Currency", "coins"), first);
}

TEST_F(VisualDataLookupTest, OnlyAsciiLettersFoldSoOtherLettersMustMatchExactly) {
    // The escapes are the UTF-8 bytes of the text. Each ends where it should because t is not a
    // hexadecimal digit.
    const auto record = Record("\xC3\xA9t\xC3\xA9");  // "été"
    AddHolder({Database("words", {record})});
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("WORDS", "\xC3\xA9T\xC3\xA9"), record);
    // The lower-case letter ends in byte A9 and the upper-case one in 89. Neither is ASCII, so
    // they are not folded and the ids differ.
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("words", "\xC3\x89T\xC3\x89"), nullptr);  // "ÉTÉ"
}

TEST_F(VisualDataLookupTest, TheRightIdOfAnotherKindGivesNone) {
    // The id matches, but the record is a plain VisualDataModel and cannot be returned as the
    // derived type asked for.
    AddHolder({Database("profiles", {Record("title")})});
    EXPECT_EQ(GetVisualDataQry::Execute<TextColorProfileAsset>("profiles", "title"), nullptr);
    EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(VisualDataLookupTest, ADerivedKindIsFoundAsItsBase) {
    const auto profile = Profile("title");
    AddHolder({Database("profiles", {profile})});
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("profiles", "title"), profile);
    EXPECT_EQ(GetVisualDataQry::Execute<TextColorProfileAsset>("profiles", "TITLE"), profile);
}

TEST_F(VisualDataLookupTest, MissingHolderDatabaseOrRecordGiveNoneAndLogNothing) {
    EXPECT_EQ(GetVisualDatabaseQry::Execute("currency"), nullptr);
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("currency", "coins"), nullptr);
    // The null record makes the search for "gems" run past an empty slot, which it has to skip
    // without reading an id.
    AddHolder({Database("currency", {Record("coins"), nullptr})});
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("powerups", "coins"), nullptr);
    EXPECT_EQ(GetVisualDataQry::Execute<VisualDataModel>("currency", "gems"), nullptr);
    EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(VisualDataLookupTest, ADestroyedHolderGivesNone) {
    auto* holder = AddHolder({Database("currency", {Record("coins")})});
    // Proves that the lookup works first, so the null below can only come from the destruction.
    ASSERT_NE(GetVisualDatabaseQry::Execute("currency"), nullptr);
    engine::Destroy(holder->sceneObject());
    // Asked without stepping a frame, so a holder remembered from the earlier query must not be
    // used either.
    EXPECT_EQ(GetVisualDatabaseQry::Execute("currency"), nullptr);
}

TEST(VisualDataConstantsTest, TheSoundDatabaseId) {
    // Databases are found by comparing id text, so a change to this constant would stop it from
    // matching data stored under the present name.
    EXPECT_EQ(VisualDataConstants::SoundConfigDatabase, "SoundConfigDatabase");
}

}  // namespace
}  // namespace lexiburst
