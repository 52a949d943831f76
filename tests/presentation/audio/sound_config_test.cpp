/*
 * Checks how sound configs are read from JSON, how clip names become loaded clips and what
 * GetPlayableClip() returns. The tests feed the reader short texts, look at a default config and
 * finally go through the packaged sounds. Two kinds of failure are kept apart: a field of the
 * wrong shape is reported in the result's errors and costs the whole record, while a clip that
 * cannot be loaded is logged and only shortens the clip list.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "presentation/visual_data/visual_database_index.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class SoundConfigTest : public test::EngineTest {};

TEST_F(SoundConfigTest, ARecordReadsItsFieldsAndLoadsItsClips) {
    const auto result = VisualDataReader::ReadRecordText("test", R"({"$type": "SoundConfig", "visualID": "Pop",
        "clips": ["Audio/pop", "Audio/tile_flip"], "outputIdentifier": "Sfx", "playbackMode": 1,
        "volume": 0.5, "loop": true, "debounceTime": 0.25})");
    // The streamed message is evaluated only on failure, when the list has at least one entry, so
    // front() is valid there.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const auto config = std::dynamic_pointer_cast<SoundConfig>(result.record);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->clips.size(), 2u);
    EXPECT_EQ(config->clips[0]->name, "Audio/pop");
    // The name alone would not show that the resource was really loaded; the samples do.
    EXPECT_TRUE(config->clips[0]->HasSamples());
    EXPECT_EQ(config->outputIdentifier, "Sfx");
    EXPECT_EQ(config->playbackMode, SoundPlaybackMode::Single);
    EXPECT_FLOAT_EQ(config->volume, 0.5f);
    EXPECT_TRUE(config->loop);
    EXPECT_FLOAT_EQ(config->debounceTime, 0.25f);
    // Either clip may be picked, and only those.
    std::set<std::string> picked;
    // With even odds, the chance that 200 draws miss one of the two clips is about 2^-199, so the
    // test does not depend on luck.
    for (int i = 0; i < 200; ++i) picked.insert(config->GetPlayableClip()->name);
    EXPECT_EQ(picked, (std::set<std::string>{"Audio/pop", "Audio/tile_flip"}));
}

TEST_F(SoundConfigTest, DefaultsHoldAndAnEmptyListHasNoPlayableClip) {
    const SoundConfig config;
    EXPECT_FLOAT_EQ(config.volume, 1.0f);
    EXPECT_EQ(config.playbackMode, SoundPlaybackMode::OneShot);
    EXPECT_FALSE(config.loop);
    // With no clips the result is null, so a caller has to check it before use.
    EXPECT_FALSE(config.GetPlayableClip());
}

TEST_F(SoundConfigTest, AClipThatCannotLoadIsLoggedOnceAndLeftOut) {
    // Both records name the same missing clip, which lets the test check that its error is logged
    // once and not once per record.
    const char* text = R"({"visualDatabaseID": "SoundConfigDatabase", "visualDataModels": [
        {"$type": "SoundConfig", "visualID": "A", "clips": ["Audio/missing"], "outputIdentifier": "Sfx"},
        {"$type": "SoundConfig", "visualID": "B", "clips": ["Audio/missing", "Audio/pop"], "outputIdentifier": "Sfx"}]})";
    const auto result = VisualDataReader::ReadDatabaseText("test", text);
    ASSERT_TRUE(result.database);
    // A missing clip does not count as a reading error, and both records are kept.
    EXPECT_TRUE(result.errors.empty());
    const auto a = std::dynamic_pointer_cast<SoundConfig>(result.database->GetVisualData("A"));
    const auto b = std::dynamic_pointer_cast<SoundConfig>(result.database->GetVisualData("B"));
    ASSERT_TRUE(a && b);
    // A lost its only clip, so the record exists but has nothing to play; B keeps the one clip
    // that loaded.
    EXPECT_FALSE(a->GetPlayableClip());
    ASSERT_EQ(b->clips.size(), 1u);
    EXPECT_EQ(b->clips[0]->name, "Audio/pop");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"[Audio] Cannot load the clip \"Audio/missing\": no such resource"}));
}

TEST_F(SoundConfigTest, AClipListOfTheWrongShapeLeavesTheRecordOut) {
    const auto result = VisualDataReader::ReadRecordText(
        "test", R"({"$type": "SoundConfig", "visualID": "A", "clips": "Audio/pop"})");
    EXPECT_FALSE(result.record);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("expected an array of clip names"), std::string::npos) << result.errors[0];
}

TEST_F(SoundConfigTest, EveryPackagedSoundHasItsClipsAndAnOutput) {
    const auto loaded = VisualDatabaseIndex::Load();
    EXPECT_TRUE(loaded.errors.empty());
    std::shared_ptr<VisualDatabaseDataModel> sounds;
    for (const auto& database : loaded.databases)
        if (database->VisualDatabaseID() == "SoundConfigDatabase") sounds = database;
    // Ends the test when the database was not found, as the loop below dereferences it.
    ASSERT_TRUE(sounds);
    std::vector<std::string> ids{"TileClinks", "Whoosh", "Pop", "TileFlip", "TileLand", "TileCrumble",
                                 "WordAlreadyFound", "CoinSpawn", "CoinFlight", "CoinLand", "StarLand", "Celebration"};
    // Adds TileDrag01 to TileDrag10. The prefix carries the padding zero for single digits: rung 9
    // gives TileDrag09, rung 10 gives TileDrag10.
    for (int rung = 1; rung <= 10; ++rung) ids.push_back((rung < 10 ? "TileDrag0" : "TileDrag") + std::to_string(rung));
    for (const auto& id : ids) {
        const auto config = std::dynamic_pointer_cast<SoundConfig>(sounds->GetVisualData(id));
        ASSERT_TRUE(config) << id;
        EXPECT_FALSE(config->clips.empty()) << id;
        EXPECT_EQ(config->outputIdentifier, "Sfx") << id;
    }
    // A clip that fails to load is logged and not listed in loaded.errors, so a config with
    // several clips could lose one unnoticed without this check.
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace lexiburst
