/*
 * Runs the combo visuals on real components: the markup of the combo text, a spawned text
 * indicator from its look to its return, and a milestone outline from lighting up to removal. Time
 * moves only through stepped frames, so checks are placed before and after the end of a sequence
 * or animation. The outline test depends on its order: reaching the milestone, resetting it, then
 * despawning, as each step works on what the previous one left behind.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/combo/combo_text_indicator_ctrl.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "tests/presentation/sequencer/timed_sequencer.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class ComboEffectsTest : public test::EngineTest {
protected:
    // A grid of bare cells; false leaves the slot empty.
    GridOutlineRendererCtrl::CellGrid Cells(const std::vector<std::vector<bool>>& filled) {
        GridOutlineRendererCtrl::CellGrid grid;
        for (const auto& row : filled) {
            auto& cells = grid.emplace_back();
            // A null entry keeps its place in the row, so the cells after it stay in their
            // columns.
            for (const bool on : row)
                cells.emplace_back(on ? engine::SceneObject::Create("Cell")->AddComponent<TileCell>() : nullptr);
        }
        return grid;
    }
};

TEST_F(ComboEffectsTest, TheComboTextEnlargesTheNumberAndGradesOnlyTheFrontLayer) {
    // The tags are opened just before the number and never closed, so they act on the number alone
    // and leave the word Combo as it is.
    EXPECT_EQ(ComboTextIndicatorCtrl::MainText(7, 1.5f), "Combo <gradient=\"ColorGradient_ComboNumber\"><size=1.5em>7");
    EXPECT_EQ(ComboTextIndicatorCtrl::OtherText(7, 1.5f), "Combo <size=1.5em>7");
}

TEST_F(ComboEffectsTest, ASpawnedTextTakesItsLookAndGoesBackToThePoolWhenItsSequenceEnds) {
    auto* object = engine::CreateUIObject("ComboText");
    // The object starts away from the origin so that the check for a zero local position proves
    // that Spawn moved it.
    object->transform().localPosition = {4, 5, 0};
    auto* front = engine::CreateUIObject("Front", object)->AddComponent<engine::Text>();
    auto* shadow = engine::CreateUIObject("Shadow", object)->AddComponent<engine::Text>();
    auto* coloring = object->AddComponent<MultiLayerTextColorisationCtrl>();
    coloring->mainText = front;
    coloring->outerBubbleDropShadow = shadow;
    auto* glow = engine::SceneObject::Create("Glow", object)->AddComponent<engine::ParticleSystem>();
    auto* motes = engine::SceneObject::Create("Motes", object)->AddComponent<engine::ParticleSystem>();
    auto* sequence = test::AddTimedSequencer(object, 0.5);
    auto* indicator = object->AddComponent<ComboTextIndicatorCtrl>();
    indicator->multiLayerTextColorCtrl = coloring;
    indicator->glowParticle = glow;
    indicator->motesParticle = motes;
    indicator->spawnSequence = sequence;

    // The number scale is left at its default, which shows up as 1.5em in the texts below.
    auto look = std::make_shared<ComboVisualData>();
    look->colors.textColor = {1, 0, 0, 1};
    look->colors.outerBubbleDropShadowColor = {0, 0, 1, 1};
    indicator->Spawn(std::make_shared<ComboTextIndicatorSpawnDto>(engine::Vector3{1, 2, 3}, 7, look));

    EXPECT_EQ(front->text, "Combo <gradient=\"ColorGradient_ComboNumber\"><size=1.5em>7");
    EXPECT_EQ(shadow->text, "Combo <size=1.5em>7");
    EXPECT_EQ(front->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(shadow->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(glow->main.startColor.color(), look->particleGlowColor);
    // The motes take a range between two colours, whereas the glow takes a single one.
    EXPECT_EQ(motes->main.startColor.colorMin, look->particleMotesMinColor);
    EXPECT_EQ(motes->main.startColor.colorMax, look->particleMotesMaxColor);
    ASSERT_EQ(motes->emission.bursts.size(), 1u);
    EXPECT_EQ(motes->emission.bursts[0].count, 32);
    EXPECT_EQ(object->transform().localPosition, (engine::Vector3{}));

    // Without a pool, going back means switching off.
    StepFrames(20, 1.0 / 60.0);
    // 20 frames are 0.33 s of the 0.5 s sequence; the next 20 bring it to 0.67 s, by which time it
    // has ended.
    EXPECT_TRUE(object->activeSelf());
    StepFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(object->activeSelf());

    object->SetActive(true);
    indicator->spawnSequence = nullptr;
    // The look is null here too, and the number still gets a scale of 1.5.
    indicator->Spawn(std::make_shared<ComboTextIndicatorSpawnDto>(engine::Vector3{}, 2, nullptr));
    EXPECT_FALSE(object->activeSelf()) << "without a sequence it goes back at once";
    EXPECT_EQ(front->text, "Combo <gradient=\"ColorGradient_ComboNumber\"><size=1.5em>2");
}

TEST_F(ComboEffectsTest, AMilestoneShowsItsOutlineAndAResetFadesAndHidesIt) {
    auto* object = engine::SceneObject::Create("BlueNeon");
    auto* visual = engine::SceneObject::Create("VisualParent", object);
    // Hidden at first, so that finding it active later shows that the milestone switched it on.
    visual->SetActive(false);
    auto* outline = object->AddComponent<GridOutlineRendererCtrl>();
    auto* effect = object->AddComponent<ComboMilestoneCtrl>();
    effect->outlineRendererCtrl = outline;
    effect->fadeLineRendererAlphaOnReset = true;
    // The values give the property, its start, its end and the seconds between. The reset runs the
    // same property backwards, from 1 to 0.
    effect->milestoneReached = ComboMilestoneCtrl::ComboAnimParams{"_Glow", 0.0f, 1.0f, 0.2f};
    effect->comboReset = ComboMilestoneCtrl::ComboAnimParams{"_Glow", 1.0f, 0.0f, 0.2f};

    outline->ShowEdges(Cells({{true, true}, {true, false}}));
    ASSERT_EQ(outline->LineRenderers().size(), 1u);
    // Three cells have twelve sides; the two shared borders take away two each, which leaves
    // eight, joined in one line.
    EXPECT_EQ(outline->LineRenderers()[0]->positionCount(), 8) << "an L of three cells has eight unit sides outside";

    effect->MilestoneReached();
    EXPECT_TRUE(visual->activeSelf()) << "the child named VisualParent is the visual parent";
    EXPECT_TRUE(effect->HasGeneratedOutline());
    // 0.33 s is more than the 0.2 s animation, so the property must rest exactly on its end value.
    StepFrames(20, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(*effect->PropertyBlock().GetFloat("_Glow"), 1.0f);

    // Without a board the generated outline has no lines; give it one cell.
    outline->ShowEdges(Cells({{true}}));
    effect->ComboReset();
    StepFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(visual->activeSelf()) << "hidden once the reset animation ends";
    EXPECT_FLOAT_EQ(*effect->PropertyBlock().GetFloat("_Glow"), 0.0f);
    // With no lines the loop below would pass without checking anything.
    ASSERT_FALSE(outline->LineRenderers().empty());
    for (const auto& line : outline->LineRenderers()) {
        ASSERT_TRUE(line->colorGradient.has_value());
        EXPECT_FLOAT_EQ(line->colorGradient->alphaKeys[0].alpha, 0.0f) << "the lines faded out";
        EXPECT_FLOAT_EQ(*line->propertyBlock().GetFloat("_Glow"), 0.0f);
    }

    // The reset hides the visual parent but keeps the lines; it takes this call to remove them.
    effect->DespawnOutline();
    EXPECT_TRUE(outline->LineRenderers().empty());
    EXPECT_FALSE(effect->HasGeneratedOutline());
}

}  // namespace
}  // namespace lexiburst
