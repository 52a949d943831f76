/*
 * Checks how the profile panel turns a record into texts and a picture. Pushed with a record, the
 * panel shows that one; pushed without, it builds the player's own from the statistics and the
 * level progress. The tests cover a full record, the player's own and an almost empty one, and
 * compare the texts exactly, so a change of format shows up here.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "meta/progress/profile/get_player_user_profile_qry.h"
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"
#include "tests/meta/progress/profile/profile_test_fixture.h"

namespace lexiburst {
namespace {

class UserProfileUIPanelCtrlTest : public test::ProfileTest {
protected:
    UserProfileUIPanelCtrlTest() { MakePanels(); }

    std::string Shown(const engine::Ref<engine::Text>& text) const { return text->text; }
};

// The numbers all differ, so a value that lands in the wrong text field is noticed.
TEST_F(UserProfileUIPanelCtrlTest, AFixedRecordShowsItsTextsInTheirFormats) {
    auto profile = std::make_shared<UserProfileDataModel>();
    profile->name = "Ada";
    // Both day and month are below 13, so the expected 03/05/2024 proves that the month comes
    // first.
    profile->installDate = engine::DateTime(2024, 3, 5, 17, 45, 0);
    profile->level = 12;
    profile->profileImageId = "a";
    profile->longestWord = "quixotic";
    profile->highestScore = 340;
    profile->highestScoreWord = "\xC3\xA9tude";  // the first letter of many bytes
    profile->totalStars = 57;
    profile->firstTryWins = 9;
    profile->uniqueWords = 211;
    profile->highestCombo = 6;
    manager->PushPanel(profilePanel, profile);

    EXPECT_EQ(Shown(profilePanel->nameText), "Ada");
    EXPECT_EQ(Shown(profilePanel->installDateText), "03/05/2024");
    EXPECT_EQ(Shown(profilePanel->levelText), "12");
    EXPECT_EQ(Shown(profilePanel->longestWordText), "Quixotic");
    // No field of the record holds this; it is the length of the longest word, and "quixotic" has
    // 8 letters.
    EXPECT_EQ(Shown(profilePanel->longestWordLettersText), "8");
    EXPECT_EQ(Shown(profilePanel->highestScoreText), "340");
    // The small letter is the bytes C3 A9 and its capital C3 89. Raising the first byte alone, as
    // for plain letters, would leave the word unchanged.
    EXPECT_EQ(Shown(profilePanel->highestScoreWordText), "\xC3\x89tude");
    EXPECT_EQ(Shown(profilePanel->totalStarsText), "57");
    EXPECT_EQ(Shown(profilePanel->firstTryWinsText), "9");
    EXPECT_EQ(Shown(profilePanel->uniqueWordsText), "211");
    EXPECT_EQ(Shown(profilePanel->highestComboText), "6");
    // The record holds the clean name "a", which still has to find the sprite stored as
    // "a(Clone)".
    EXPECT_EQ(profilePanel->profilePicture->sprite, visual->profilePictureAtlas->GetSprite("a(Clone)"));
}

TEST_F(UserProfileUIPanelCtrlTest, WithoutARecordItShowsThePlayersOwnProfile) {
    Stats()->playerName = "Grace";
    Stats()->installDate.SetDateTime(engine::DateTime(2023, 11, 28, 8, 0, 0, 0, engine::DateTimeKind::Local));
    Stats()->playerProfileImageName = "c";
    Stats()->longestWordPlayed = "zephyr";
    Stats()->highestScorePlayed = 120;
    Stats()->highestScoreWordPlayed = "jazz";
    Stats()->totalStarsCollected = 14;
    Stats()->firstTryWins = 3;
    Stats()->highestCombo = 4;
    // The panel shows how many words there are, so three entries give "3".
    Stats()->wordsPlayed = {"jazz", "zephyr", "cat"};
    SetLevelsCompleted(7);
    manager->PushPanel(profilePanel);

    ASSERT_NE(profilePanel->ShownProfile(), nullptr);
    EXPECT_TRUE(profilePanel->ShownProfile()->isPlayer);
    EXPECT_EQ(Shown(profilePanel->nameText), "Grace");
    EXPECT_EQ(Shown(profilePanel->installDateText), "11/28/2023");
    EXPECT_EQ(Shown(profilePanel->levelText), "8") << "levels completed + 1";
    EXPECT_EQ(Shown(profilePanel->longestWordText), "Zephyr");
    EXPECT_EQ(Shown(profilePanel->longestWordLettersText), "6");
    EXPECT_EQ(Shown(profilePanel->highestScoreWordText), "Jazz");
    EXPECT_EQ(Shown(profilePanel->uniqueWordsText), "3");
    EXPECT_EQ(Shown(profilePanel->totalStarsText), "14");
    EXPECT_EQ(profilePanel->profilePicture->sprite, visual->profilePictureAtlas->GetSprite("c"));
}

TEST_F(UserProfileUIPanelCtrlTest, AnEmptyRecordShowsBlankWordsAndAnUnknownPictureLeavesTheImage) {
    auto profile = std::make_shared<UserProfileDataModel>();
    profile->profileImageId = "no such picture";
    // Set before the push, so that an image left alone can be told from one that was cleared.
    profilePanel->profilePicture->sprite = visual->profilePictureAtlas->GetSprite("b");
    manager->PushPanel(profilePanel, profile);
    EXPECT_EQ(Shown(profilePanel->longestWordText), "");
    EXPECT_EQ(Shown(profilePanel->longestWordLettersText), "0");
    // A date that was never set is the earliest one, the first day of year 1, and is shown like
    // any other instead of as a blank.
    EXPECT_EQ(Shown(profilePanel->installDateText), "01/01/0001");
    EXPECT_EQ(profilePanel->profilePicture->sprite, visual->profilePictureAtlas->GetSprite("b"));
}

}  // namespace
}  // namespace lexiburst
