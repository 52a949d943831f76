/*
 * Drives the edit-profile panel through the panel manager and checks what it shows, what it marks
 * and when it writes. The fixture builds the panels and seeds the player statistics; a test then
 * pushes the panel, acts on it by clicks or direct calls, and reads back both the panel's fields
 * and the shared statistics. A chosen avatar stays in the panel until Save, which stores name and
 * picture, raises the change event and closes the panel.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/avatar_selection_button_ctrl.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"
#include "meta/progress/profile/profile_events.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/progress/profile/profile_test_fixture.h"

namespace lexiburst {
namespace {

class EditProfileUIPanelCtrlTest : public test::ProfileTest {
protected:
    // The statistics are filled before a test pushes the panel, because the panel reads them when
    // it is shown.
    EditProfileUIPanelCtrlTest() {
        MakePanels();
        Stats()->playerName = "Ada";
        Stats()->playerProfileImageName = "b";
    }

    // Collects the picture name of each button whose first mark is switched on. PictureName drops
    // "(Clone)", so the sprite "a(Clone)" comes back as "a". A list, rather than one name, lets a
    // test notice two marks at once or none.
    std::vector<std::string> Marked() const {
        std::vector<std::string> marked;
        for (const auto& selection : editPanel->avatarSelections)
            if (selection->selectedParent[0]->activeSelf())
                marked.push_back(ProfileVisualDataModel::PictureName(selection->AvatarSprite().get()));
        return marked;
    }
    // Counts the spawned objects themselves, so a second set would show even if the panel's own
    // list had been replaced.
    int Buttons() const { return static_cast<int>(editPanel->profilePictureSpawnParent->childCount()); }
};

TEST_F(EditProfileUIPanelCtrlTest, ItShowsTheSavedProfileAndMakesItsButtonsOnTheFirstShowingOnly) {
    manager->PushPanel(editPanel);
    EXPECT_EQ(editPanel->nameText->text(), "Ada");
    EXPECT_EQ(editPanel->avatarSelected, "b");
    EXPECT_EQ(editPanel->profilePicture->sprite, visual->profilePictureAtlas->GetSprite("b"));
    EXPECT_TRUE(editPanel->displaysCreated);
    ASSERT_EQ(Buttons(), 3);
    ASSERT_EQ(editPanel->avatarSelections.size(), 3u);
    // Buttons follow the order of the atlas, whose first sprite is "a(Clone)".
    EXPECT_EQ(editPanel->avatarSelections[0]->AvatarSprite(), visual->profilePictureAtlas->GetSprite("a(Clone)"));
    EXPECT_EQ(Marked(), (std::vector<std::string>{"b"}));

    manager->PopPanel(editPanel);
    // Changed while the panel is closed, so the second showing has to move the mark on buttons
    // that already exist.
    Stats()->playerProfileImageName = "a";
    manager->PushPanel(editPanel);
    EXPECT_EQ(Buttons(), 3) << "no second set of buttons";
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a"})) << "the marks follow the saved picture";
}

TEST_F(EditProfileUIPanelCtrlTest, ChoosingAnAvatarMarksExactlyItsButton) {
    manager->PushPanel(editPanel);
    test::Click(editPanel->avatarSelections[0]->selectionButton.Get());
    EXPECT_EQ(editPanel->avatarSelected, "a") << "kept without \"(Clone)\"";
    EXPECT_EQ(editPanel->profilePicture->sprite, visual->profilePictureAtlas->GetSprite("a(Clone)"));
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a"}));
    editPanel->SetChosenAvatar(visual->profilePictureAtlas->GetSprite("c"));
    EXPECT_EQ(Marked(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Stats()->playerProfileImageName, "b") << "nothing is stored before Save";
}

TEST_F(EditProfileUIPanelCtrlTest, SaveKeepsTheOldNameForABlankOneStoresTheAvatarSavesAndCloses) {
    int changes = 0;
    // Declared after the counter that its handler refers to, so it is destroyed before it.
    engine::Subscription counted = ProfileEvents::PlayerProfileChanged.Add([&] { ++changes; });
    manager->PushPanel(editPanel);
    editPanel->SetChosenAvatar(visual->profilePictureAtlas->GetSprite("c"));
    editPanel->nameText->SetText("   ");
    test::Click(editPanel->saveButton.Get());
    EXPECT_EQ(Stats()->playerName, "Ada");
    EXPECT_EQ(editPanel->nameText->text(), "Ada") << "the kept name goes back in the field";
    EXPECT_EQ(Stats()->playerProfileImageName, "c");
    EXPECT_EQ(changes, 1);
    EXPECT_NE(manager->ActivePanel(), editPanel);
    // Saving is deferred to the end of the frame, so the file is read only after one has passed.
    StepFrame();
    EXPECT_NE(SavedStats().find("\"playerProfileImageName\":\"c\""), std::string::npos);

    manager->PushPanel(editPanel);
    editPanel->nameText->SetText("  Grace Hopper ");
    test::Click(editPanel->saveButton.Get());
    EXPECT_EQ(Stats()->playerName, "Grace Hopper");
    EXPECT_EQ(changes, 2);
}

TEST_F(EditProfileUIPanelCtrlTest, TheEditButtonFocusesTheNameWithCaretAnchorAndFocusAtItsEnd) {
    Stats()->playerName = "Ren\xC3\xA9";  // four characters, five bytes
    manager->PushPanel(editPanel);
    engine::InputField* field = editPanel->nameText.Get();
    // Starting from 0 makes sure that the 4 found below comes from the click.
    field->SetCaretPosition(0);
    test::Click(editPanel->editNameButton.Get());
    EXPECT_TRUE(field->isFocused());
    // Positions count characters, so the two-byte last letter adds one. Anchor and focus at the
    // same place mean that no text is selected.
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    EXPECT_EQ(field->selectionFocusPosition(), 4);
}

}  // namespace
}  // namespace lexiburst
