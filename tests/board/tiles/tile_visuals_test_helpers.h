/*
 * Gives tests of a single tile part a small tile to live on and a known set of colours. SetUp
 * installs a config that the fixture keeps sharing, so a test can change it in place through
 * config, tileColors or inputColors. MakeTile then assembles an inactive object, wakes it and
 * initializes the tile, leaving the pieces a test needs in the fixture's pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "tests/board/use_word_game_config.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/missions/tile_mission_matching_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

inline std::shared_ptr<TileVisualConfigDataModel> Profile(const std::string& color) {
    auto profile = std::make_shared<TileVisualConfigDataModel>();
    profile->tileColour = SerializableColor(color);
    return profile;
}

inline std::shared_ptr<TextColorProfile> TextProfile(const std::string& faceColor) {
    auto profile = std::make_shared<TextColorProfile>();
    profile->faceColor = SerializableColor(faceColor);
    return profile;
}

// A word-game config with tile and input colours, installed as the current
// one for the test.
class TileVisualsTest : public EngineTest {
protected:
    void SetUp() override {
        tileColors = std::make_shared<TileColourConfigDataModel>();
        tileColors->defaultTileVisuals = Profile("#FF0000");
        // The three verdict colours differ from each other and from the input colours below, so a
        // check can tell both the state and the config a colour came from: #110000 is an incorrect
        // tile, #440000 an incorrect input.
        tileColors->tileIncorrectColor = SerializableColor("#110000");
        tileColors->tilePartiallyCorrectColor = SerializableColor("#002200");
        tileColors->tileCorrectColor = SerializableColor("#000033");
        inputColors = std::make_shared<InputColourConfigDataModel>();
        inputColors->incorrectColor = SerializableColor("#440000");
        inputColors->partiallyCorrectColor = SerializableColor("#005500");
        inputColors->correctColor = SerializableColor("#000066");
        config = std::make_shared<WordGameConfigDataModel>();
        config->tileColourConfig = tileColors;
        config->inputColourConfig = inputColors;
        test::UseWordGameConfig(config);
    }

    // A tile object carrying a letter text, the mission matching and the
    // part under test, added (and set up by `setUp`) before the tile wakes;
    // the tile then configures its parts.
    template <typename Part, typename SetUp>
    Part* MakeTile(SetUp setUp) {
        auto* object = engine::SceneObject::Create("Tile");
        // Held inactive so that no part wakes before its siblings exist and setUp has filled in
        // its fields.
        object->SetActive(false);
        auto* letters = object->AddComponent<LetterController>();
        letterText = engine::SceneObject::Create("Letter", object)->AddComponent<engine::Text>();
        letters->letterTexts.push_back(letterText);
        matching = object->AddComponent<TileMissionMatchingCtrl>();
        Part* part = object->AddComponent<Part>();
        // The Tile is added only after this call, so inside setUp the member tile is still null or
        // the one from an earlier MakeTile; letterText and matching are already the new ones.
        setUp(*part, *object);
        tile = object->AddComponent<Tile>();
        object->SetActive(true);
        tile->Initialize({});
        return part;
    }

    template <typename Part>
    Part* MakeTile() {
        return MakeTile<Part>([](Part&, engine::SceneObject&) {});
    }

    std::shared_ptr<TileColourConfigDataModel> tileColors;
    std::shared_ptr<InputColourConfigDataModel> inputColors;
    std::shared_ptr<WordGameConfigDataModel> config;
    // These pointers do not own anything: the scene objects do, and each MakeTile call points them
    // at its newest tile.
    Tile* tile = nullptr;
    TileMissionMatchingCtrl* matching = nullptr;
    engine::Text* letterText = nullptr;
};

}  // namespace lexiburst::test
