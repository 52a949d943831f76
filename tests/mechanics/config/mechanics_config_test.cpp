/*
 * Checks the mechanics config from its JSON record to the values a level ends up with. Records are
 * read from the packaged resource or from inline text, placed in the shared mechanics state, and
 * then looked up by kind or used to clamp level values. One fixture also runs background tasks, to
 * follow a record out to disk and back. Tests that need a config must set it first, as without one
 * lookups return null and values validate to 0.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/mechanics_config_service.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/config/validate_mechanics_value_qry.h"
#include "mechanics/model/generate_mechanics_container_from_dictionary_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "tests/engine/tasks_test_fixture.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

constexpr const char* PackagedRecord = "_ProjectResources/OfflineData/Mechanics";

// Parses a new record on each call, so a test may alter its copy without touching another's.
// Returns null if the resource is missing, which most callers assert on before use.
std::shared_ptr<MechanicsConfigDataModel> ReadPackaged() {
    const auto text = engine::Resources::LoadText(PackagedRecord);
    if (!text) return nullptr;
    auto record = std::make_shared<MechanicsConfigDataModel>();
    engine::FromJsonText(*text, *record);
    return record;
}

class MechanicsConfigTest : public test::EngineTest {};

// The text names ice before the multiplier, but the list follows the record's field order. A null
// camera is left out, while a multiplier that is merely disabled stays in. The single entry given
// under "mechanicConfigs" is ignored, since the list is rebuilt from the fields.
TEST_F(MechanicsConfigTest, ReadingBuildsTheListInFieldOrderLeavingOutMissingKinds) {
    MechanicsConfigDataModel record;
    engine::FromJsonText(R"({"enabled": true, "iceConfig": {"enabled": true, "blocksFallingTiles": true},
                             "multiplierConfig": {"enabled": false}, "cameraConfig": null,
                             "mechanicConfigs": [{"enabled": true}]})",
                         record);
    ASSERT_EQ(record.mechanicConfigs.size(), 2u);
    // Pointer equality: the list shares its objects with the fields, so a change through one is
    // seen through the other.
    EXPECT_EQ(record.mechanicConfigs[0], record.multiplierConfig);
    EXPECT_EQ(record.mechanicConfigs[1], record.iceConfig);
    EXPECT_TRUE(record.iceConfig->blocksFallingTiles);
    // The list is never written: it is the fields again.
    EXPECT_FALSE(engine::ToJson(record).contains("mechanicConfigs"));
}

TEST_F(MechanicsConfigTest, EachKindHasItsTypeAndMaximum) {
    // Built without any JSON, so type and maximum belong to the class and cannot be set by a
    // record. These maxima are the limits that level values are clamped to further down.
    const std::vector<std::pair<std::shared_ptr<BaseLevelMechanicConfigDataModel>, std::pair<MechanicType, int>>> kinds{
        {std::make_shared<MultiplierConfigDataModel>(), {MechanicType::Multiplier, 5}},
        {std::make_shared<ExtraMoveConfigDataModel>(), {MechanicType::ExtraMove, 1}},
        {std::make_shared<BoxesConfigDataModel>(), {MechanicType::Box, 1}},
        {std::make_shared<AppleConfigDataModel>(), {MechanicType::Apple, 1}},
        {std::make_shared<IceConfigDataModel>(), {MechanicType::Ice, 3}},
        {std::make_shared<BlockedConfigDataModel>(), {MechanicType::Blocked, 1}},
        {std::make_shared<LetterAppleConfigDataModel>(), {MechanicType::LetterApple, 1}},
        {std::make_shared<ButterflyConfigDataModel>(), {MechanicType::Butterfly, 1}},
        {std::make_shared<ScannerConfigDataModel>(), {MechanicType::Scanner, 1}},
        {std::make_shared<CameraConfigDataModel>(), {MechanicType::Camera, 1}}};
    for (const auto& [config, expected] : kinds) {
        EXPECT_EQ(config->MechanicType(), expected.first);
        EXPECT_EQ(config->MaxValue(), expected.second);
    }
}

TEST_F(MechanicsConfigTest, TheConfigQueryFindsAKindAsItsOwnRecordOnly) {
    EXPECT_EQ(GetConfigForMechanicQry::Execute(MechanicType::Ice), nullptr);  // no record
    const auto record = ReadPackaged();
    ASSERT_TRUE(record);
    SetMechanicsConfigCmd::Execute(record);
    // The lookup returns the record's own object and not a copy.
    EXPECT_EQ(GetConfigForMechanicQry::Execute(MechanicType::Ice), record->iceConfig);
    EXPECT_EQ(GetConfigForMechanicQry::Execute<IceConfigDataModel>(MechanicType::Ice), record->iceConfig);
    // Asking for a kind under another kind's class gives null instead of a wrong cast, so callers
    // of the typed form have to check the result.
    EXPECT_EQ(GetConfigForMechanicQry::Execute<ScannerConfigDataModel>(MechanicType::Ice), nullptr);
    EXPECT_EQ(GetConfigForMechanicQry::Execute(MechanicType::None), nullptr);
}

TEST_F(MechanicsConfigTest, ThePackagedRecordHoldsTheTenKindsAsThePackagedLevelsNeedThem) {
    const auto record = ReadPackaged();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->enabled);
    ASSERT_EQ(record->mechanicConfigs.size(), 10u);
    for (std::size_t i = 0; i < record->mechanicConfigs.size(); ++i) {
        const auto& config = record->mechanicConfigs[i];
        // Ties the list's order to the enum: index 0 holds the kind with value 1, and index 9 the
        // one with value 10. Reordering either the fields or the enum breaks this.
        EXPECT_EQ(config->MechanicType(), static_cast<MechanicType>(i + 1));
        EXPECT_TRUE(config->enabled) << i;
        EXPECT_FALSE(config->tutorialText.empty()) << i;
        EXPECT_EQ(config->tutorialText.find('\n'), std::string::npos) << i;
    }
    EXPECT_TRUE(record->iceConfig->blocksFallingTiles);
    EXPECT_TRUE(record->scannerConfig->tilesPlayable);
    for (const auto& spawning : {record->appleConfig->spawnConfig, record->letterAppleConfig->spawnConfig,
                                 record->multiplierConfig->spawnConfig, record->extraMoveConfig->spawnConfig}) {
        ASSERT_TRUE(spawning);
        EXPECT_TRUE(spawning->enabled);
        EXPECT_GT(spawning->maxOnBoard, 0);
        // Spawning needs at least one trigger, either a probability curve with keys or the queue
        // fed by played word length; with neither, an enabled spawn config would fail here.
        EXPECT_TRUE(spawning->HasProbability() || spawning->queueSpawnFromPlayedWordLength);
    }
}

TEST_F(MechanicsConfigTest, TheRemoteDefaultIsThePackagedRecord) {
    const auto text = engine::Resources::LoadText("RemoteConfig");
    ASSERT_TRUE(text);
    const engine::Json remote = engine::ParseJson(*text)["configs"]["mechanic_config"];
    const auto packaged = ReadPackaged();
    ASSERT_TRUE(packaged);
    // Both sides pass through the record type and back to JSON, so spacing, or a field written out
    // at its default on one side only, makes no difference. An edit to one resource has to be
    // repeated in the other.
    EXPECT_EQ(engine::ToJson(engine::FromJson<MechanicsConfigDataModel>(remote)), engine::ToJson(*packaged));
}

class MechanicsConfigFileTest : public test::TasksTest {};

TEST_F(MechanicsConfigFileTest, ARecordSetIsStoredAndComesBackTheSameOffline) {
    const auto packaged = ReadPackaged();
    ASSERT_TRUE(packaged);
    packaged->name = "stored copy";  // tells the stored copy from the packaged default
    // Adds a curve to the ice config, so the round trip covers nested spawn data that this test
    // sets itself.
    packaged->iceConfig->spawnConfig = std::make_shared<MechanicSpawningConfigDataModel>();
    packaged->iceConfig->spawnConfig->probability = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.0f);
    int changed = 0;
    MechanicsConfigState::ConfigChanged.Add([&changed] { ++changed; });
    MechanicsConfigService::ConfigService().SetConfig(packaged);
    EXPECT_EQ(MechanicsConfigState::GetMechanicsData(), packaged);
    EXPECT_TRUE(MechanicsConfigState::IsEnabled());
    const auto file = dataDir() / "mechanics" / "mechanic-config.json";
    // The file is written in the background, so frames are stepped until it appears instead of
    // checking straight after SetConfig.
    ASSERT_TRUE(StepUntilWithin([&file] { return std::filesystem::exists(file); }));
    StepFrames(3);  // the background write hands back to the main thread

    // Empties the state first, so the record found afterwards must have come from the offline read
    // and not from memory.
    MechanicsConfigState::SetMechanicsData(nullptr);
    MechanicsConfigService::ConfigService().UseOfflineConfig();
    const auto reread = MechanicsConfigState::GetMechanicsData();
    ASSERT_TRUE(reread);
    // A different object with equal content, hence the comparison as JSON. The name then shows
    // that the stored file was preferred to the packaged record.
    EXPECT_NE(reread, packaged);
    EXPECT_EQ(engine::ToJson(*reread), engine::ToJson(*packaged));
    EXPECT_EQ(reread->name, "stored copy");
    EXPECT_EQ(reread->mechanicConfigs.size(), 10u);
    EXPECT_EQ(reread->iceConfig->spawnConfig->probability, packaged->iceConfig->spawnConfig->probability);
    // One change for SetConfig, one for clearing the state to null and one for the offline load: 1
    // + 1 + 1 = 3.
    EXPECT_EQ(changed, 3);
}

TEST_F(MechanicsConfigTest, ASpawnCurveReadsAsTheEngineCurve) {
    MechanicSpawningConfigDataModel spawning;
    EXPECT_FALSE(spawning.HasProbability());
    EXPECT_EQ(spawning.queueSpawnMinWordLength, 5);
    engine::FromJsonText(R"({"probability": {"keys": [{"time": 0, "value": 0.5, "inTangent": 0, "outTangent": 0},
                                                       {"time": 1, "value": 0, "inTangent": 0, "outTangent": 0}]}})",
                         spawning);
    ASSERT_TRUE(spawning.HasProbability());
    EXPECT_FLOAT_EQ(spawning.probability.Evaluate(0.0f), 0.5f);
    // Flat tangents at both ends make the curve symmetric about its middle, so halfway it has the
    // mean of the two values: (0.5 + 0) / 2 = 0.25.
    EXPECT_FLOAT_EQ(spawning.probability.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(spawning.probability.Evaluate(2.0f), 0.0f);  // clamped outside the keys
    // Reading into the same object replaces the curve. A curve without keys counts as no
    // probability, just like one never given.
    engine::FromJsonText(R"({"probability": {"keys": []}})", spawning);
    EXPECT_FALSE(spawning.HasProbability());
}

struct LevelValueCase {
    std::string name;
    int amount;
    MechanicType type;
    int expected;
};

// Prints a case the way a level file writes it, for example "ICE": 5.
void PrintTo(const LevelValueCase& c, std::ostream* os) { *os << '"' << c.name << "\": " << c.amount; }

// Takes the parameter through WithParamInterface because EngineTest already brings in GoogleTest's
// Test base, and TestWithParam would add a second one.
class LevelMechanicValueTest : public test::EngineTest, public ::testing::WithParamInterface<LevelValueCase> {};

TEST_P(LevelMechanicValueTest, ALevelFileValueIsClampedToTheKindsMaximum) {
    const LevelValueCase& c = GetParam();
    SetMechanicsConfigCmd::Execute(ReadPackaged());
    nlohmann::ordered_map<std::string, int> map;
    map[c.name] = c.amount;
    const MechanicsContainer container = GenerateMechanicsContainerFromDictionaryQry::Execute(map);
    // A name that matches no kind still produces an entry, of type None with value 0, so the count
    // is 1 in each case.
    ASSERT_EQ(container.Count(), 1u);
    const auto mechanic = container.mechanicValues()[0].second;
    EXPECT_EQ(container.mechanicValues()[0].first, c.type);
    EXPECT_EQ(mechanic->type, c.type);
    EXPECT_EQ(mechanic->value, c.expected);
    const bool errorLogged = log().Contains(engine::LogLevel::Error,
                                            "Mechanic config for type None does not exist. defaulting to value of 0.");
    // Checked in both directions: the error must appear for an unknown name and must not appear
    // when a known kind is merely clamped.
    EXPECT_EQ(errorLogged, c.type == MechanicType::None);
    if (c.type == MechanicType::None) {
        EXPECT_TRUE(mechanic->components.empty());
    }
}

// Names match whatever their case, as "ICE", "Ice" and "box" show. Values are held between 0 and
// the kind's maximum: ice 5 becomes 3, and ice -2 becomes 0.
INSTANTIATE_TEST_SUITE_P(Clamping, LevelMechanicValueTest,
                         ::testing::Values(LevelValueCase{"ICE", 5, MechanicType::Ice, 3},
                                           LevelValueCase{"multiplier", 9, MechanicType::Multiplier, 5},
                                           LevelValueCase{"box", 3, MechanicType::Box, 1},
                                           LevelValueCase{"Ice", -2, MechanicType::Ice, 0},
                                           LevelValueCase{"nonsense", 4, MechanicType::None, 0},
                                           LevelValueCase{"", 1, MechanicType::None, 0}));

// No config is set here, so even 2, which is within ice's limit of 3, falls to 0 and logs an error
// naming the kind. An empty map gives an empty container.
TEST_F(MechanicsConfigTest, WithoutARecordEveryValueValidatesToZero) {
    EXPECT_EQ(ValidateMechanicsValueQry::Execute(MechanicType::Ice, 2), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Mechanic config for type Ice does not exist. defaulting to value of 0."));
    EXPECT_TRUE(GenerateMechanicsContainerFromDictionaryQry::Execute({}).mechanicValues().empty());
}

}  // namespace
}  // namespace lexiburst
