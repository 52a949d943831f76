/*
 * Checks that a debug panel is filled from the layout registered for its type and that a missing
 * layout leaves it empty with a warning. Layouts are functions that add children to a given root,
 * and Bind then looks those children up by name.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/debug_tools/base_debug_panel.h"
#include "sdk/core/debug_tools/visual_tree_asset_loader.h"
#include "tests/support/engine_test.h"

namespace {

class NotePanel final : public bfn::BaseDebugPanel {
protected:
    // Without a layout there is no "note" to find, so the lookup result is tested before use.
    void Bind() override {
        if (auto* note = FindElement<engine::Text>("note")) note->text = "bound";
    }
};

void NoteLayout(engine::SceneObject& root) { engine::CreateUIObject("note", &root)->AddComponent<engine::Text>(); }

class VisualTreeAssetLoaderTest : public lexiburst::test::EngineTest {};

TEST_F(VisualTreeAssetLoaderTest, OneInstanceForTheProgram) {
    EXPECT_EQ(&bfn::VisualTreeAssetLoader::Instance(), &bfn::VisualTreeAssetLoader::Instance());
}

TEST_F(VisualTreeAssetLoaderTest, APanelIsLaidOutFromTheLayoutOfItsType) {
    // Must come before Create, which looks up the layout while making the panel.
    bfn::DebugPanelLayouts::RegisterDefault<NotePanel>(NoteLayout);
    // The id is the type's readable qualified name, including the text for the unnamed namespace,
    // and the warning for a missing layout prints it too.
    EXPECT_EQ(bfn::DebugPanelLayouts::IdOf(typeid(NotePanel)), "(anonymous namespace)::NotePanel");
    EXPECT_TRUE(bfn::VisualTreeAssetLoader::Instance().LoadAsset<NotePanel>());
    NotePanel* panel = bfn::BaseDebugPanel::Create<NotePanel>("Notes", nullptr);
    EXPECT_EQ(panel->FindElement<engine::Text>("note")->text, "bound");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(VisualTreeAssetLoaderTest, AMissingLayoutLogsItsWarningAndThePanelStaysEmpty) {
    NotePanel* panel = bfn::BaseDebugPanel::Create<NotePanel>("Notes", nullptr);
    EXPECT_EQ(panel->sceneObject()->childCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Failed to find VisualTreeAsset for type (anonymous namespace)::NotePanel"));
}

TEST_F(VisualTreeAssetLoaderTest, TheRepositoryReadsAndEditsTheLayoutTable) {
    bfn::VisualTreeAssetModelsRepository repository;
    EXPECT_FALSE(repository.Get("Some::Panel"));
    repository.Add("Some::Panel", NoteLayout);
    ASSERT_TRUE(repository.Get("Some::Panel"));
    EXPECT_EQ(repository.Get("Some::Panel")->Id, "Some::Panel");
    // Clears entries from the layout table, after which the lookup is empty again as it was before
    // Add.
    repository.RemoveAll();
    EXPECT_FALSE(repository.Get("Some::Panel"));
}

}  // namespace
