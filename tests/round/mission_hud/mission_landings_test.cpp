/*
 * Checks the path from a cleared letter tile to the count on its mission display.
 * SendClearedLetterIndicatorsCmd raises enqueueIndicator with a tile indicator aimed at the
 * matching display; the fixture keeps that indicator and the test calls OnComplete itself to play
 * the landing. The count changes only at that point, not when the indicator is sent.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/mission_hud/send_cleared_letter_indicators_cmd.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Target;

class MissionLandingsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::AssignMissions({Target("levelscore", "", 500), Target("wordcontains", "e", 5),
                              Target("wordcontains", "a", 2)});
        generator = test::MakeGenerator("Hud", true, false);
        generator->CreateMissionDisplays();
        IndicatorEvents::enqueueIndicator.Add([this](const IndicatorEvents::SpawnData& data, int priority) {
            // Other kinds of indicator are not kept here, but their priority is still recorded on
            // the next line.
            if (auto tile = std::dynamic_pointer_cast<TileIndicatorSpawnDto>(data)) tiles.push_back(tile);
            priorities.push_back(priority);
        });
        tile = engine::SceneObject::Create("Tile");
        tile->transform().localPosition = {2.0f, 3.0f, 0.0f};
    }
    // The argument is the index in mission order: 0 is the score, 1 the letter e, 2 the letter a.
    // An index out of range makes at() throw.
    std::string Amount(std::size_t display) const {
        return generator->MissionDisplays().at(display)->MissionDisplay()->goalAmountText->text;
    }

    MissionDisplayGeneratorCtrl* generator = nullptr;
    engine::SceneObject* tile = nullptr;
    std::vector<std::shared_ptr<TileIndicatorSpawnDto>> tiles;
    std::vector<int> priorities;
};

TEST_F(MissionLandingsTest, AClearedLetterTileFliesToItsMissionAndItsLandingCountsTheDisplayDown) {
    SendClearedLetterIndicatorsCmd::Execute(tile->transform(), "e");
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->TilePosition, (engine::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(tiles[0]->TargetTransform(), &generator->MissionDisplays()[1]->sceneObject()->transform());
    EXPECT_EQ(priorities, (std::vector<int>{-1}));
    EXPECT_EQ(Amount(1), "5");
    tiles[0]->OnComplete();
    EXPECT_EQ(Amount(1), "4");
    EXPECT_EQ(Amount(2), "2");
}

TEST_F(MissionLandingsTest, ALetterNoOpenMissionWantsSendsNothing) {
    // Progress of 2 completes the mission for a, whose target is 2, so that letter no longer has
    // an open mission; x never had one.
    LevelMissionState::ActiveMissions()[2]->AddProgress(2);
    for (const char* letter : {"x", "a", ""}) SendClearedLetterIndicatorsCmd::Execute(tile->transform(), letter);
    EXPECT_TRUE(tiles.empty());
}

TEST_F(MissionLandingsTest, ALandingAfterTheDisplayHasGoneDoesNothing) {
    SendClearedLetterIndicatorsCmd::Execute(tile->transform(), "a");
    ASSERT_EQ(tiles.size(), 1u);
    // The indicator outlives the display it was aimed at, so its landing has to cope with a target
    // that was cleared in the meantime.
    generator->Clear();
    tiles[0]->OnComplete();
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Exception, ""));
}

}  // namespace
}  // namespace lexiburst
