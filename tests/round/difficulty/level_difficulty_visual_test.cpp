/*
 * Checks how a difficulty tag leads to a look from the packaged visual databases, and how that
 * look reaches images, sprites and texts. The fixture places the databases in the scene, where the
 * look queries find them. Base materials are shared assets, so the cache hands out one tinted copy
 * per tag, and gradients go onto copies as well. Controllers that apply the level's difficulty at
 * start are built on an inactive object and activated once their references are set.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/records/color_containers.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "presentation/visual_data/visual_database_index.h"
#include "round/difficulty/difficulty_material_cache.h"
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"
#include "round/difficulty/level_difficulty_lobby_visual_ctrl.h"
#include "round/difficulty/level_difficulty_visual_ctrl.h"
#include "round/level/level_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;

constexpr const char* Hard = "level_difficulty_hard";

// The packaged looks, as every scene holds them.
class LevelDifficultyVisualTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The component makes the databases reachable through the manager's Instance(), and the
        // look queries depend on that list: once it is emptied, a badge finds no look even for a
        // known tag.
        SceneObject::Create("VisualDatabases")->AddComponent<VisualDatabaseScriptableObjectManager>()->visualDatabase =
            VisualDatabaseIndex::LoadLogged();
    }

    // An empty tag gives a level that has a tag record without a value, which is a different case
    // from a test that sets no level at all.
    static void PlayLevelTagged(const std::string& tag) {
        auto level = std::make_shared<LevelDataModel>();
        level->difficultyTag = std::make_shared<LevelDifficultyDataModel>();
        level->difficultyTag->difficultyTag = tag;
        LevelState::ActiveLevelIndex = 0;
        LevelState::SetActiveLevel(level);
    }

    static engine::Image* AddImage(const char* name) { return SceneObject::Create(name)->AddComponent<engine::Image>(); }
};

TEST_F(LevelDifficultyVisualTest, EveryDifficultyHasAPackagedLook) {
    for (const char* tag : {LevelDifficultyNormal, LevelDifficultyHard, LevelDifficultySuperHard}) {
        const auto look = GetVisualDataForLevelDifficultyQry::Execute(tag);
        // Stops the test on null, because the next checks dereference the look.
        ASSERT_NE(look, nullptr) << tag;
        EXPECT_NE(look->baseMaterial, nullptr) << tag;
        EXPECT_FALSE(look->difficultyText.empty()) << tag;
    }
    // An unknown tag gives null quietly. The log is read last, so neither loading the looks nor
    // this miss may have written an error.
    EXPECT_EQ(GetVisualDataForLevelDifficultyQry::Execute("level_difficulty_unknown"), nullptr);
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

TEST_F(LevelDifficultyVisualTest, TheCacheTintsOneCopyPerDifficultyAndLeavesTheAssetAlone) {
    const auto look = GetVisualDataForLevelDifficultyQry::Execute(Hard);
    const auto material = DifficultyMaterialCache::GetMaterial(Hard);
    ASSERT_NE(material, nullptr);
    // Another object with the same shader means a copy. The base colour is set on that copy, and
    // the asset does not even gain the property.
    EXPECT_NE(material, look->baseMaterial);
    EXPECT_EQ(material->shader, look->baseMaterial->shader);
    EXPECT_EQ(material->GetColor(PackedRgbaColorContainer::BaseColorId), look->color.baseColor);
    EXPECT_FALSE(look->baseMaterial->HasProperty(PackedRgbaColorContainer::BaseColorId));
    // The same pointer comes back, so the second call returns the kept copy instead of tinting a
    // new one.
    EXPECT_EQ(DifficultyMaterialCache::GetMaterial(Hard), material);
    EXPECT_EQ(DifficultyMaterialCache::GetMaterial("level_difficulty_unknown"), nullptr);
}

TEST_F(LevelDifficultyVisualTest, TheDifficultyTagDefaultsToNormal) {
    // No level has been set yet, and this must give the same answer as a level with an empty tag.
    EXPECT_EQ(GetCurrentLevelDifficultyTagQry::Execute(), LevelDifficultyNormal);
    PlayLevelTagged("");
    EXPECT_EQ(GetCurrentLevelDifficultyTagQry::Execute(), LevelDifficultyNormal);
    PlayLevelTagged(Hard);
    EXPECT_EQ(GetCurrentLevelDifficultyTagQry::Execute(), Hard);
    // Supported means more than having a packaged look: normal has one and is still refused.
    EXPECT_TRUE(DifficultyTagIsSupportedQry::Execute(LevelDifficultySuperHard));
    EXPECT_FALSE(DifficultyTagIsSupportedQry::Execute(LevelDifficultyNormal));
}

TEST_F(LevelDifficultyVisualTest, TheUiLookAppliesTheLevelsDifficultyAtStart) {
    PlayLevelTagged(Hard);
    auto* badge = SceneObject::Create("Badge");
    auto* badgeImage = badge->AddComponent<engine::Image>();
    auto* gradientImage = AddImage("Gradient");
    auto gradientAsset = std::make_shared<engine::Material>("UI/Gradient");
    gradientImage->material = gradientAsset;

    auto* object = SceneObject::Create("Look");
    // Kept inactive while it is built, because the controller applies the difficulty at its start
    // and needs the lists below to be filled by then.
    object->SetActive(false);
    auto* look = object->AddComponent<LevelDifficultyUiVisualCtrl>();
    look->objectsToEnable = {Ref<SceneObject>(badge)};
    // The same image is in two lists on purpose: it must end up with both the difficulty material
    // and the panel colour, neither undoing the other.
    look->difficultyMaterialImages = {Ref<engine::Image>(badgeImage)};
    look->panelColorImages = {Ref<engine::Image>(badgeImage)};
    look->backgroundGradientImages = {Ref<engine::Image>(gradientImage)};
    object->SetActive(true);
    // Gives the newly activated controller a frame to start in; Apply is not called by hand before
    // the checks that follow.
    StepFrame();

    const auto hard = GetVisualDataForLevelDifficultyQry::Execute(Hard);
    EXPECT_EQ(look->CurrentVisualData(), hard);
    EXPECT_TRUE(badge->activeSelf());
    // Pointers are compared, so the image has to hold the cache's own copy for this tag and not
    // one made for it alone.
    EXPECT_EQ(badgeImage->material, DifficultyMaterialCache::GetMaterial(Hard));
    EXPECT_EQ(badgeImage->color, hard->panelColor);
    // The gradient must land on a different material, or every other user of the asset would
    // change colour too.
    ASSERT_NE(gradientImage->material, gradientAsset);
    EXPECT_EQ(gradientImage->material->GetColor(GameBackGroundColorContainer::TopColorId), hard->backgroundGradient.topColor);

    // A difficulty without a look of its own hides the badge and takes the normal look.
    look->Apply("level_difficulty_unknown");
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(look->CurrentVisualData(), GetVisualDataForLevelDifficultyQry::Execute(LevelDifficultyNormal));
    EXPECT_EQ(badgeImage->material, DifficultyMaterialCache::GetMaterial(LevelDifficultyNormal));
}

TEST_F(LevelDifficultyVisualTest, TheGameLookPutsTheGradientOnTheRuntimeCopyOfEachSprite) {
    auto* sprite = SceneObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    const auto asset = std::make_shared<engine::Material>("Game/Background");
    sprite->sharedMaterial = asset;
    auto* look = SceneObject::Create("Look")->AddComponent<LevelDifficultyGameVisualCtrl>();
    // Switched off before a frame runs, so the only look applied is the one passed to Apply below.
    look->applyAtStart = false;
    look->backgroundGradientSprites = {Ref<engine::Renderer>(sprite)};
    look->Apply(Hard);

    // Apply puts the runtime copy into sharedMaterial itself, so the sprite no longer points at
    // the asset, which stays without gradient colours.
    ASSERT_NE(sprite->sharedMaterial, asset);
    EXPECT_FALSE(asset->HasProperty(GameBackGroundColorContainer::TopColorId));
    EXPECT_EQ(sprite->sharedMaterial->GetColor(GameBackGroundColorContainer::BottomColorId),
              GetVisualDataForLevelDifficultyQry::Execute(Hard)->backgroundGradient.bottomColor);
}

TEST_F(LevelDifficultyVisualTest, TheLobbyBadgeShowsOnlyDifficultiesWithALookOfTheirOwn) {
    auto* locked = SceneObject::Create("Locked");
    auto* unlocked = SceneObject::Create("Unlocked");
    auto* text = unlocked->AddComponent<engine::Text>();
    auto* image = AddImage("Badge");
    PlayLevelTagged(Hard);
    auto* object = SceneObject::Create("Lobby");
    // Inactive until all references are set, for the same reason as the UI look: the badge reads
    // them when it starts.
    object->SetActive(false);
    auto* badge = object->AddComponent<LevelDifficultyLobbyButtonVisualCtrl>();
    badge->lockedVisualParent = Ref<SceneObject>(locked);
    badge->unlockedVisualParent = Ref<SceneObject>(unlocked);
    badge->difficultyMaterialImages = {Ref<engine::Image>(image)};
    badge->difficultyTextField = Ref<engine::Text>(text);
    object->SetActive(true);
    StepFrame();
    // The level was tagged before the badge started, so the frame alone has to bring up the
    // unlocked side, its text and its material.
    EXPECT_TRUE(unlocked->activeSelf());
    EXPECT_EQ(text->text, "Hard level");
    EXPECT_EQ(image->material, DifficultyMaterialCache::GetMaterial(Hard));

    // Normal has a packaged look but is not a supported tag, so the badge hides both of its sides
    // and not only the unlocked one.
    badge->SetVisual(LevelDifficultyNormal);
    EXPECT_FALSE(locked->activeSelf());
    EXPECT_FALSE(unlocked->activeSelf());
}

TEST_F(LevelDifficultyVisualTest, ALobbyBadgeWithoutALookHidesItsUnlockedSide) {
    // Empties the list that the fixture filled, so even a supported tag such as hard finds no
    // look.
    VisualDatabaseScriptableObjectManager::Instance()->visualDatabase.clear();
    auto* locked = SceneObject::Create("Locked");
    auto* unlocked = SceneObject::Create("Unlocked");
    auto* badge = SceneObject::Create("Lobby")->AddComponent<LevelDifficultyLobbyVisualCtrl>();
    badge->lockedVisualParent = Ref<SceneObject>(locked);
    badge->unlockedVisualParent = Ref<SceneObject>(unlocked);
    badge->SetVisual(Hard);
    // Only the unlocked side, which would show the look, is hidden; the locked side stays active
    // as it was created.
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_FALSE(unlocked->activeSelf());
}

}  // namespace
}  // namespace lexiburst
