/*
 * Checks the debug label and the copy button of a level node in the main menu path. MakeNode wires
 * the node, its text and its button by hand, then steps one frame, after which the label can be
 * read. The copy test clicks through the button's own pointer handler and reads the result from
 * the clipboard, which is shared static state.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/levels/custom_level/main_menu_path_level_node_debug_ctrl.h"
#include "meta/main_menu/main_menu_path_level_node_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

// Ice has spawning switched off and is spelled in lower case, yet the expected label lists it as
// "Ice". The label therefore shows the mechanics named in the record whatever their spawnEnabled
// value, under their canonical spelling.
std::shared_ptr<LevelDataModel> LevelWithTwoTargetsIceAndBox() {
    return std::make_shared<LevelDataModel>(*engine::FromJsonText<LevelDataModel>(R"({
        "name": "labelled", "gridSize": {"rows": 5, "cols": 5},
        "targets": [
            {"targetType": "collectable", "targetValue": "Ice", "value": 4},
            {"targetType": "wordcontains", "targetValue": "e", "value": 3}
        ],
        "mechanicsEnabled": {"mechanicTypes": [
            {"mechanicType": "ice", "spawnEnabled": false}, {"mechanicType": "Box"}
        ]}
    })"));
}

class MainMenuPathLevelNodeDebugCtrlTest : public test::EngineTest {
protected:
    // A node configured with the level, its label and copy button beside it;
    // the label is written as the node starts.
    MainMenuPathLevelNodeDebugCtrl* MakeNode(std::shared_ptr<LevelDataModel> level) {
        SceneObject* object = engine::CreateUIObject("LevelNode");
        auto* node = object->AddComponent<MainMenuPathLevelNodeCtrl>();
        node->Configure(std::move(level), 0, 2, 2);
        auto* debug = object->AddComponent<MainMenuPathLevelNodeDebugCtrl>();
        // These references have to be set before StepFrame, since the label is built from
        // levelNode and written to debugText during that frame.
        debug->levelNode = node;
        debug->debugText = engine::CreateUIObject("DebugText", object)->AddComponent<engine::Text>();
        debug->copyLevelButton = engine::CreateUIObject("Copy", object)->AddComponent<engine::Button>();
        StepFrame();
        return debug;
    }
};

TEST_F(MainMenuPathLevelNodeDebugCtrlTest, TheLabelListsTheGoalsAndTheEnabledMechanics) {
    MainMenuPathLevelNodeDebugCtrl* debug = MakeNode(LevelWithTwoTargetsIceAndBox());
    // The separator follows every entry, the last one included: a target of type collectable,
    // value Ice and count 4 gives "collectable:Ice:4 || ". The line break comes after the final
    // separator.
    EXPECT_EQ(debug->debugText->text,
              "goals: collectable:Ice:4 || wordcontains:e:3 || \nmechanicsEnabled: Ice || Box || \n");
}

TEST_F(MainMenuPathLevelNodeDebugCtrlTest, ALevelWithoutGoalsOrMechanicsHasBothLinesEmpty) {
    auto level = std::make_shared<LevelDataModel>();
    // DebugLabel is static and needs no node. A null level gives the same two bare headings as a
    // level without goals or mechanics.
    EXPECT_EQ(MainMenuPathLevelNodeDebugCtrl::DebugLabel(level), "goals: \nmechanicsEnabled: \n");
    EXPECT_EQ(MainMenuPathLevelNodeDebugCtrl::DebugLabel(nullptr), "goals: \nmechanicsEnabled: \n");
}

TEST_F(MainMenuPathLevelNodeDebugCtrlTest, TheCopyButtonPutsTheNodesLevelOnTheClipboardAsJson) {
    const auto level = LevelWithTwoTargetsIceAndBox();
    MainMenuPathLevelNodeDebugCtrl* debug = MakeNode(level);
    // Emptied first, so that text left by something else cannot pass for the result of the click.
    engine::Clipboard::SetText("");
    engine::PointerEventData click;
    debug->copyLevelButton->OnPointerClick(click);
    EXPECT_EQ(engine::Clipboard::GetText(), engine::ToJsonText(*level));
    // Parsing the copied text again shows that it is a complete level record which can be pasted
    // and read.
    const auto copied = engine::FromJsonText<LevelDataModel>(engine::Clipboard::GetText());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->name, "labelled");
    EXPECT_EQ(copied->targets->size(), 2u);
}

}  // namespace
}  // namespace lexiburst
