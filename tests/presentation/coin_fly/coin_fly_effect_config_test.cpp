/*
 * Checks which tier an amount selects, and that the packaged coin flight config equals the
 * defaults in code apart from its sounds and its ID. The packaged config is read through the
 * visual database, then both configs are written to JSON and compared as a whole.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/json/json_fields.h"
#include "engine/scene/scene_object.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class CoinFlyEffectConfigTest : public test::EngineTest {};

TEST_F(CoinFlyEffectConfigTest, TheTierIsTheHighestWhoseMinimumTheAmountReaches) {
    const CoinFlyEffectConfig config;
    struct Case {
        int amount;
        int coins;
    };
    // The pairs 19 and 20, 99 and 100, 24999 and 25000 stand on either side of a tier's minimum.
    // An amount below the lowest minimum, such as -3, still gets the lowest tier.
    for (const Case c : {Case{-3, 4}, Case{1, 4}, Case{19, 4}, Case{20, 7}, Case{99, 7}, Case{100, 10},
                         Case{24999, 10}, Case{25000, 13}})
        EXPECT_EQ(config.TierFor(c.amount).visualCoinCount, c.coins) << c.amount;
}

TEST_F(CoinFlyEffectConfigTest, ThePackagedConfigCarriesTheDefaultsAndTheCoinSounds) {
    // The query takes no arguments, so the database it reads has to be in the scene before it
    // runs.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    const auto packaged = GetCoinFlyEffectConfigQry::Execute();
    ASSERT_NE(packaged, nullptr);
    const CoinFlyEffectConfig defaults;
    // Both configs go through the same field list and writer profile, so a difference in the JSON
    // is a difference in a value. A field added to the list later is compared without a change
    // here.
    engine::JsonWriteContext packagedContext(engine::JsonWriterProfile::Game());
    engine::JsonWriteContext defaultContext(engine::JsonWriterProfile::Game());
    engine::Json packagedJson = engine::Json::object(), defaultJson = engine::Json::object();
    CoinFlyEffectConfig::JsonFields().WriteMembers(*packaged, packagedJson, packagedContext);
    CoinFlyEffectConfig::JsonFields().WriteMembers(defaults, defaultJson, defaultContext);
    // The sounds must be set in the package, so they are checked first and then removed from both
    // sides to let the rest compare equal.
    for (const char* sound : {"spawnSound", "flightSound", "landSound"}) {
        EXPECT_FALSE(packagedJson[sound].get<std::string>().empty()) << sound;
        packagedJson.erase(sound);
        defaultJson.erase(sound);
    }
    packagedJson.erase("visualID");
    defaultJson.erase("visualID");
    EXPECT_EQ(packagedJson, defaultJson);
    EXPECT_EQ(packaged->spawnSound, "CoinSpawn");
    EXPECT_EQ(packaged->medium.visualCoinCount, 7);
    EXPECT_FLOAT_EQ(packaged->spawnCameraPunch->elasticity, 0.28f);
}

}  // namespace
}  // namespace lexiburst
