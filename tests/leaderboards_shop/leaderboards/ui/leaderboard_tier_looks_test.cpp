/*
 * Checks that the packaged visual data reaches the league display and the leaderboard rows. The
 * base fixture loads the visual database into a scene object; the tests then look up tier records
 * by id and compare their colours and sprites with what the widgets show. The row fixture adds a
 * fully wired cell and reuses it across data sets, so looks left over from an earlier row are
 * caught. Tests that expect no trouble end by counting logged errors.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/widgets/gradient4.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The packaged looks: the tier records and the avatars.
class LeaderboardPanelLooks : public test::EngineTest {
protected:
    // The database must be in the scene before a tier or avatar is looked up, so the constructor
    // creates it ahead of the test bodies and of the derived fixture's own constructor.
    LeaderboardPanelLooks() {
        engine::SceneObject::Create("VisualDatabases")
            ->AddComponent<VisualDatabaseScriptableObjectManager>()
            ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    }
    // Errors beyond the atlases' pictures, which tests have no decoder for.
    int LookErrors() {
        // A message counts unless it starts with "[Texture]": rfind from position 0 gives 0 for
        // that prefix and something else otherwise.
        int count = 0;
        for (const auto& message : log().Messages(engine::LogLevel::Error))
            if (message.rfind("[Texture]", 0) != 0) ++count;
        return count;
    }
};

TEST_F(LeaderboardPanelLooks, EveryPackagedTierHasItsBadgeAndColours) {
    for (const char* id : {"league_bronze", "league_silver", "league_gold", "league_diamond"}) {
        const auto look = GetLeagueTierVisualDataQry::Execute(id);
        ASSERT_NE(look, nullptr) << id;
        const auto badge = look->TierIcon();
        ASSERT_NE(badge, nullptr) << id;
        // The sprite's name has to match the name in the record, so a badge taken from another
        // tier would fail even though it is not null.
        EXPECT_EQ(badge->name, look->tierIcon) << id;
        EXPECT_NE(look->profileTopPlacementColour.Color1, engine::Color::white()) << id;
        EXPECT_TRUE(look->profileTopPlacementNameTextProfile.useFaceColor) << id;
    }
    // An unknown id gives null, and the error count right after shows that the query itself logs
    // nothing. Reporting is left to the caller, as the row cell does.
    EXPECT_EQ(GetLeagueTierVisualDataQry::Execute("league_unknown"), nullptr);
    EXPECT_EQ(LookErrors(), 0);
}

// The player is in silver, the second of four tiers, so the title and icon must follow the
// progression data rather than the first configured tier.
TEST_F(LeaderboardPanelLooks, TheLeagueShowsItsTiersColoursAndEveryTiersBadgeOnThePath) {
    LeaderboardsProgressionService::ProgressionService().CheckAndLoadFirstTime();
    auto config = std::make_shared<LeaderboardsConfigDataModel>();  // off: no run starts
    for (const char* id : {"league_bronze", "league_silver", "league_gold", "league_diamond"}) {
        LeagueTierConfigDataModel tier;
        tier.name = id;
        tier.leagueID = id;
        config->leaguesConfig.tiers.push_back(tier);
    }
    LeaderboardsConfigState::SetConfig(config);
    auto& data = *LeaderboardsProgressionService::ProgressionData();
    data.league = std::make_shared<LeagueProgressionDataModel>();
    data.league->leagueTierID = "league_silver";

    auto* root = engine::CreateUIObject("League");
    auto* display = root->AddComponent<LeaderboardLeagueDisplayCtrl>();
    auto* banner = engine::CreateUIObject("Banner", root);
    banner->AddComponent<engine::Image>();
    display->titleGradient = banner->AddComponent<Gradient4>();
    display->tierIcon = engine::CreateUIObject("Icon", root)->AddComponent<engine::Image>();
    display->pathParent = engine::CreateUIObject("Path", root);
    // The function fills in a new object for the node prefab, so the children and the icon it
    // creates belong to that node alone.
    display->nodePrefab = engine::Prefab{"Node", [](engine::SceneObject& object) {
                                             auto* node = object.AddComponent<LeagueNodePathCtrl>();
                                             node->pathNextParent = engine::CreateUIObject("Next", &object);
                                             node->pathPreviousParent = engine::CreateUIObject("Previous", &object);
                                             node->content = engine::CreateUIObject("Content", &object);
                                             node->icon = node->content.Get()->AddComponent<engine::Image>();
                                         }};
    // Called last, after the tiers, the current league and the widget references are in place,
    // because the checks below depend on all of them.
    display->Configure();

    const auto silver = GetLeagueTierVisualDataQry::Execute("league_silver");
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(display->titleGradient.Get()->TopLeft(), silver->leagueColour.Color1);
    EXPECT_EQ(display->tierIcon.Get()->sprite, silver->TierIcon());
    // One node per configured tier. Each carries its own tier's badge, and only the silver one is
    // focused.
    ASSERT_EQ(display->nodes().size(), 4u);
    for (const auto& ref : display->nodes()) {
        const auto* node = ref.Get();
        EXPECT_EQ(node->icon.Get()->sprite, GetLeagueTierVisualDataQry::Execute(node->leagueID)->TierIcon())
            << node->leagueID;
        EXPECT_EQ(node->focused(), node->leagueID == "league_silver") << node->leagueID;
    }
    EXPECT_EQ(LookErrors(), 0);
}

// Adds a row cell with its label, avatar, frame and gradient to the loaded database, plus helpers
// that read back what it shows.
class LeaderboardPanelRowLooks : public LeaderboardPanelLooks {
protected:
    LeaderboardPanelRowLooks() {
        object = engine::CreateUIObject("Row");
        cell = object->AddComponent<LeaderboardRecyclableCellCtrl>();
        cell->nameLabel = engine::CreateUIObject("Name", object)->AddComponent<engine::Text>();
        cell->profilePicture = engine::CreateUIObject("Avatar", object)->AddComponent<engine::Image>();
        auto* frame = engine::CreateUIObject("Frame", object);
        cell->background = frame->AddComponent<engine::Image>();
        cell->backgroundGradient = frame->AddComponent<Gradient4>();
        // Each frame is a separate empty sprite, so comparing addresses tells which one the cell
        // chose.
        cell->defaultFrame = std::make_shared<engine::Sprite>();
        cell->playerFrame = std::make_shared<engine::Sprite>();
        for (auto& top : cell->topPlacementFrames) top = std::make_shared<engine::Sprite>();
        // Grey differs from the white that the name label falls back to, so the two defaults
        // cannot be mistaken for one another.
        cell->defaultColour.Color1 = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
    // index counts from 0, so 0 to 2 are the top three. The league record is filled even when
    // isLeague is false, so such a row gets the default look because of the flag and not for want
    // of a tier.
    static std::shared_ptr<LeaderboardBotProfileCellData> Bot(int index, bool isLeague, const std::string& tier,
                                                              const std::string& picture = "") {
        auto row = std::make_shared<LeaderboardBotProfileCellData>();
        row->DataIndex = index;
        row->isLeague = isLeague;
        row->BotData = std::make_shared<LeaderboardBotProgressionDataModel>();
        row->BotData->name = "bot";
        row->BotData->profilePictureId = picture;
        row->BotData->league = std::make_shared<LeaderboardBotLeagueDataModel>();
        row->BotData->league->leagueID = tier;
        return row;
    }
    // The gradient's top left corner shows Color1, so one corner is enough to tell a tier's
    // colours from the default.
    engine::Color Corner() const { return cell->backgroundGradient.Get()->TopLeft(); }
    const engine::Sprite* Frame() const { return cell->background.Get()->sprite.get(); }
    // Empty when the avatar image has no sprite.
    std::string Picture() const {
        const auto& sprite = cell->profilePicture.Get()->sprite;
        return sprite ? sprite->name : std::string();
    }

    engine::SceneObject* object = nullptr;
    LeaderboardRecyclableCellCtrl* cell = nullptr;
};

// A row wears the tier's look only when it is a league row and among the first three. Index 3 in
// the league is fourth and gets the default, and so does index 1 outside the league.
TEST_F(LeaderboardPanelRowLooks, TheLeaguesTopThreeWearTheirTiersLookAndOtherRowsTheDefault) {
    const auto gold = GetLeagueTierVisualDataQry::Execute("league_gold");
    ASSERT_NE(gold, nullptr);
    struct Case {
        int index;
        bool isLeague;
        bool top;
    };
    // A cell that showed a top row and is given another shows that one's look.
    const Case cases[] = {{0, true, true}, {3, true, false}, {2, true, true}, {1, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        cell->SetData(Bot(c.index, c.isLeague, "league_gold"));
        EXPECT_EQ(cell->topPlacement(), c.top) << c.index << c.isLeague;
        EXPECT_EQ(Corner(), c.top ? gold->profileTopPlacementColour.Color1 : cell->defaultColour.Color1) << c.index;
        // The frame is looked up only for top rows, so index 3 is never used on
        // topPlacementFrames.
        EXPECT_EQ(Frame(), c.top ? cell->topPlacementFrames[c.index].get() : cell->defaultFrame.get()) << c.index;
        // The label goes back to white for an ordinary row, so a tier's text colour does not stay
        // on a reused cell.
        EXPECT_EQ(cell->nameLabel.Get()->color,
                  c.top ? gold->profileTopPlacementNameTextProfile.faceColor.Color() : engine::Color::white())
            << c.index;
    }
    EXPECT_EQ(LookErrors(), 0);
}

TEST_F(LeaderboardPanelRowLooks, ATierWithoutALookIsLoggedAndTheRowKeepsTheDefault) {
    // Index 0 in a league would earn the top look, so the unknown tier is the one reason for the
    // default here.
    cell->SetData(Bot(0, true, "league_unknown"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "There is no visual data for leagueID: league_unknown"));
    EXPECT_EQ(Corner(), cell->defaultColour.Color1);
    EXPECT_EQ(Frame(), cell->defaultFrame.get());
}

// An empty id and an id with no avatar both leave the owl from the first row in place, rather than
// blanking the image.
TEST_F(LeaderboardPanelRowLooks, PicturesComeFromTheAvatarsAndTheMissingKeepTheOneShown) {
    cell->SetData(Bot(5, false, "league_gold", "avatar_owl"));
    EXPECT_EQ(Picture(), "avatar_owl");
    cell->SetData(Bot(6, false, "league_gold", ""));
    EXPECT_EQ(Picture(), "avatar_owl");
    cell->SetData(Bot(7, false, "league_gold", "no_such_avatar"));
    EXPECT_EQ(Picture(), "avatar_owl");

    auto player = std::make_shared<LeaderboardPlayerProfileCellData>();
    player->playerProfilePictureId = "avatar_cat";
    cell->SetData(player);
    EXPECT_EQ(Picture(), "avatar_cat");
    EXPECT_EQ(Frame(), cell->playerFrame.get());
    // Chosen anew while the row was away: shown when it comes back.
    object->SetActive(false);
    // The cell still refers to this same row object, so the new id is picked up on activation
    // without another SetData.
    player->playerProfilePictureId = "avatar_fox";
    object->SetActive(true);
    EXPECT_EQ(Picture(), "avatar_fox");
}

}  // namespace
}  // namespace lexiburst
