/*
 * Builds the scene that the profile tests share. The constructor seeds the random generator, adds
 * the object that writes deferred saves, and registers one visual record over a small atlas in
 * memory. Tests that need panels then call MakePanels, which wires them by hand under one canvas
 * and ends by making the manager. The record and the statistics are shared with the code under
 * test, so what a test writes to them takes effect there.
 */
#include "tests/meta/progress/profile/profile_test_fixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/media/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/ui/generic_text_input_popup_ui_panel.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/widgets/avatar_selection_button_ctrl.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/profile_constants.h"
#include "presentation/visual_data/visual_database_data_model.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst::test {

ProfileTest::ProfileTest() {
    // Seeding for each test keeps draws from the shared generator the same, whatever tests ran
    // before.
    engine::Random::InitState(1234);
    // Deferred saves are written after the frame's late updates, as in a scene.
    engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
    visual = std::make_shared<ProfileVisualDataModel>();
    // Record and database carry the IDs from ProfileConstants by which the profile code looks them
    // up; with another ID the record is not found.
    visual->visualID = std::string(ProfileConstants::ProfileVisualDataKey);
    visual->profilePictureAtlas = MakeAtlas();
    auto database = std::make_shared<VisualDatabaseDataModel>();
    database->visualDatabaseID = std::string(ProfileConstants::VisualDatabaseKey);
    // The database holds the same object as the fixture's member, not a copy, so a test can swap
    // the atlas or rename the record after this point.
    database->visualDataModels = {visual};
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = {database};
}

std::shared_ptr<engine::SpriteAtlas> ProfileTest::MakeAtlas() {
    // The raw string needs its own delimiter, since the name "a(Clone)" puts a bracket right
    // before a quote and would end a plain one there. Only the first name carries the suffix, so
    // tests can tell cleaned names from raw ones.
    const auto sidecar = nlohmann::ordered_json::parse(R"json({"sprites": [
        {"name": "a(Clone)", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}},
        {"name": "b", "rect": {"x": 8, "y": 0, "width": 8, "height": 8}},
        {"name": "c", "rect": {"x": 16, "y": 0, "width": 8, "height": 8}}]})json");
    // Three pictures of 8 by 8 side by side, at x = 0, 8 and 16, fill the 24 by 8 texture exactly.
    return engine::SpriteAtlas::Parse(sidecar, std::make_shared<engine::Texture2D>(24, 8), "Sprites/test-profile");
}

// Hands out the service's own pointer, so values set through it are the ones that the panels and
// components read.
const std::shared_ptr<PlayerStatsProgressionDataModel>& ProfileTest::Stats() {
    return PlayerStatsProgressionService::ProgressionData();
}

// A file that is not there yet gives an empty string: the stream does not open, nothing is copied
// and nothing is thrown. Saves are deferred, so call StepFrame before reading.
std::string ProfileTest::SavedStats() {
    std::ifstream file(dataDir() / "player-stats" / "player-stats.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The player's level is one more than this count: 4 completed means level 5.
void ProfileTest::SetLevelsCompleted(int levels) {
    ChapterProgressionService::ProgressionData()->totalLevelProgress = levels;
}

namespace {

engine::Text* AddText(const std::string& name, engine::SceneObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
}

// One avatar button: its button, its picture and its selected mark.
void BuildAvatarButton(engine::SceneObject& object) {
    object.AddComponent<engine::RectTransform>();
    auto* avatar = object.AddComponent<AvatarSelectionButtonCtrl>();
    avatar->selectionButton = object.AddComponent<engine::Button>();
    avatar->avatarImage = object.AddComponent<engine::Image>();
    engine::SceneObject* selected = engine::CreateUIObject("Selected", &object);
    // The mark starts switched off, so one that is on was switched on by the panel.
    selected->SetActive(false);
    avatar->selectedParent = {selected};
}

}  // namespace

// The order matters: canvas first, then the panels with their fields, and the manager last, when
// all panels are in place. Call it once, before using any of the panel pointers, which are null
// until then.
void ProfileTest::MakePanels() {
    canvas = MakeRootCanvas();
    engine::SceneObject* root = canvas->sceneObject();
    // Base is a plain panel that lies at the bottom of the stack, so closing a panel under test
    // leaves another one beneath it.
    auto* base = AddPanel<TestUIPanelCtrl>("Base", root);

    textInput = AddPanel<GenericTextInputPopupUIPanel>("TextInput", root);
    textInput->headerText = AddText("Header", textInput->sceneObject());
    textInput->bodyText = AddText("Body", textInput->sceneObject());
    textInput->inputText = engine::CreateUIObject("Field", textInput->sceneObject())->AddComponent<engine::InputField>();
    textInput->placeholderText = AddText("Placeholder", textInput->sceneObject());
    textInput->confirmButton = AddButton("Confirm", textInput->sceneObject());
    textInput->denyButton = AddButton("Deny", textInput->sceneObject());

    profilePanel = AddPanel<UserProfileUIPanelCtrl>("Profile", root);
    engine::SceneObject* profile = profilePanel->sceneObject();
    profilePanel->nameText = AddText("Name", profile);
    profilePanel->installDateText = AddText("InstallDate", profile);
    profilePanel->levelText = AddText("Level", profile);
    profilePanel->longestWordText = AddText("LongestWord", profile);
    profilePanel->longestWordLettersText = AddText("LongestWordLetters", profile);
    profilePanel->highestScoreText = AddText("HighestScore", profile);
    profilePanel->highestScoreWordText = AddText("HighestScoreWord", profile);
    profilePanel->totalStarsText = AddText("TotalStars", profile);
    profilePanel->firstTryWinsText = AddText("FirstTryWins", profile);
    profilePanel->uniqueWordsText = AddText("UniqueWords", profile);
    profilePanel->highestComboText = AddText("HighestCombo", profile);
    profilePanel->profilePicture = engine::CreateUIObject("Picture", profile)->AddComponent<engine::Image>();
    profilePanel->closeButton = AddButton("Close", profile);

    editPanel = AddPanel<EditProfileUIPanelCtrl>("Edit", root);
    engine::SceneObject* edit = editPanel->sceneObject();
    engine::SceneObject* field = engine::CreateUIObject("NameInputField", edit);
    // One object fills two fields: the panel gets the object itself here and its input component
    // in the next line.
    editPanel->nameInputField = field;
    editPanel->nameText = field->AddComponent<engine::InputField>();
    editPanel->profilePicture = engine::CreateUIObject("Picture", edit)->AddComponent<engine::Image>();
    editPanel->editNameButton = AddButton("EditName", edit);
    editPanel->saveButton = AddButton("Save", edit);
    editPanel->profilePictureSpawnParent = engine::CreateUIObject("Avatars", edit);
    // The prefab is a name and a function that builds the object. The panel makes one button from
    // it for each picture and puts them under "Avatars".
    editPanel->avatarSelectionPrefab = engine::Prefab{"Avatar", BuildAvatarButton};

    manager = MakeManager();
    manager->PushPanel(base);
}

}  // namespace lexiburst::test
