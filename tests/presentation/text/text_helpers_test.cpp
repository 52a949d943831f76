/*
 * Covers small helpers around text and outlines: colouring layered text, emitting particles from
 * letter shapes, copying one text to another, and a moving combo outline. The text helpers are
 * wired by hand and act at once when called, so most results are read without stepping frames. The
 * outline tests use a fixture that builds the object, then read its state both from the preview
 * and from the shader properties on its line renderer.
 */
#include <gtest/gtest.h>

#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/combo/combo_outline_moving_preview_ctrl.h"
#include "presentation/text/copy_tmp_text_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "presentation/text/play_particle_system_with_text_mesh.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using TextHelpersTest = test::EngineTest;

TEST_F(TextHelpersTest, ApplyPutsTheMainTextOnTheMainLayerAndTheOtherOnTheFourOthers) {
    auto* object = engine::CreateUIObject("Bubble");
    auto* coloring = object->AddComponent<MultiLayerTextColorisationCtrl>();
    engine::Text* layers[5];
    // The loop variable is a reference to the pointer, so each new component is stored in the
    // array itself.
    for (auto*& layer : layers) layer = engine::CreateUIObject("Layer", object)->AddComponent<engine::Text>();
    coloring->mainText = layers[0];
    coloring->outerBubble = layers[1];
    coloring->outerBubbleDropShadow = layers[2];
    coloring->glowBottom = layers[3];
    coloring->glowTop = layers[4];
    MultiLayerTextColors colors;
    colors.textColor = {0.1f, 0.2f, 0.3f, 1};
    colors.outerBubbleColor = {0.4f, 0.5f, 0.6f, 1};
    colors.outerBubbleDropShadowColor = {0.7f, 0.8f, 0.9f, 1};
    // One glow colour serves two layers, the bottom and the top glow, which is why four colours
    // cover five layers.
    colors.glowColor = {1, 0, 1, 0.5f};

    coloring->Apply("<b>Wow</b>", "Wow", colors);
    EXPECT_EQ(layers[0]->text, "<b>Wow</b>");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(layers[i]->text, "Wow") << i;
    EXPECT_EQ(layers[0]->color, colors.textColor);
    EXPECT_EQ(layers[1]->color, colors.outerBubbleColor);
    EXPECT_EQ(layers[2]->color, colors.outerBubbleDropShadowColor);
    EXPECT_EQ(layers[3]->color, colors.glowColor);
    EXPECT_EQ(layers[4]->color, colors.glowColor);

    // The shorter overload puts one string on all five layers, the main one included.
    coloring->Apply("Great", MultiLayerTextColors{});
    for (engine::Text* layer : layers) EXPECT_EQ(layer->text, "Great");
    EXPECT_EQ(layers[0]->color, (engine::Color{1, 0, 0, 1})) << "the default letters are red";

    coloring->glowTop = nullptr;
    coloring->ApplyText("A", "B");
    EXPECT_EQ(layers[3]->text, "B") << "a missing layer is skipped";
}

TEST_F(TextHelpersTest, APerLetterBurstOfThreeOnASevenLetterTextEmitsTwentyOne) {
    auto* object = engine::CreateUIObject("Praise");
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({800, 200});
    auto* text = object->AddComponent<engine::Text>();
    text->text = "Amazing";
    auto* perLetter = engine::SceneObject::Create("Motes", object)->AddComponent<engine::ParticleSystem>();
    auto* once = engine::SceneObject::Create("Glow", object)->AddComponent<engine::ParticleSystem>();
    // With no start on awake, no looping and no steady rate, the particles counted later can come
    // only from the bursts that Play sets up.
    for (auto* system : {perLetter, once}) {
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->emission.rateOverTimeMultiplier = 0;
    }
    auto* player = object->AddComponent<PlayParticleSystemWithTextMesh>();
    player->sourceForMeshData = text;
    // Each entry holds a system, a burst count and whether that count is per letter. The first
    // gives 3 * 7 = 21 for "Amazing", while the second stays at 4.
    player->shapesForMeshEmission = {{perLetter, 3, true}, {once, 4, false}};
    player->Play();

    EXPECT_EQ(perLetter->shape.shapeType, engine::ParticleSystemShapeType::Mesh);
    ASSERT_TRUE(perLetter->shape.mesh);
    // Six indices a letter, three for each triangle, make 42 for seven letters.
    EXPECT_EQ(perLetter->shape.mesh->triangles.size(), 7u * 6u) << "two triangles a letter";
    ASSERT_EQ(perLetter->emission.bursts.size(), 1u);
    EXPECT_EQ(perLetter->emission.bursts[0].count, 21);
    EXPECT_EQ(once->emission.bursts[0].count, 4);
    StepFrames(2);
    EXPECT_EQ(perLetter->particleCount(), 21);
    // The second system has had its burst set up all the same; it is only not started.
    EXPECT_FALSE(once->isPlaying()) << "without a host only the first system plays";
}

TEST_F(TextHelpersTest, CopyingATextNeedsBothEnds) {
    auto* source = engine::CreateUIObject("Source")->AddComponent<engine::Text>();
    auto* dest = engine::CreateUIObject("Dest")->AddComponent<engine::Text>();
    source->text = "Hello";
    auto* copier = engine::SceneObject::Create("Copier")->AddComponent<CopyTmpTextCtrl>();
    copier->sourceText = source;
    // With no destination yet, the call must leave the other text alone and not fail.
    copier->UpdateText();
    EXPECT_EQ(dest->text, "");
    copier->destText = dest;
    copier->UpdateText();
    EXPECT_EQ(dest->text, "Hello");
}

class ComboOutlineMovingPreviewTest : public test::EngineTest {
protected:
    // The object stays inactive until the line renderer and the duration are in place, so the
    // preview first becomes active with its final settings.
    ComboOutlineMovingPreviewCtrl* Make(float duration) {
        auto* object = engine::SceneObject::Create("Outline");
        object->SetActive(false);
        line = object->AddComponent<engine::LineRenderer>();
        auto* preview = object->AddComponent<ComboOutlineMovingPreviewCtrl>();
        preview->effectDuration = duration;
        object->SetActive(true);
        return preview;
    }
    // A property that was never written reads as -1, which keeps it apart from the 0 that a hidden
    // outline must have set.
    float Property(std::string_view name) const { return line->propertyBlock().GetFloat(name).value_or(-1.0f); }
    engine::LineRenderer* line = nullptr;
};

TEST_F(ComboOutlineMovingPreviewTest, ItBuildsAClosedDemoLoopAndStartsHidden) {
    Make(1.2f);
    // Four points are enough because the loop flag joins the last to the first. Points 0 and 2 are
    // opposite corners, 4.5 units apart on both axes.
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_TRUE(line->loop);
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{-2.25f, 2.25f, 0}));
    EXPECT_EQ(line->GetPosition(2), (engine::Vector3{2.25f, -2.25f, 0}));
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FireVisibilityId), 0.0f);
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FirePacketLifeId), 0.0f);
}

// A duration of zero leaves no time to burn through, so the hidden state must be there straight
// after StartEffect, before any frame.
TEST_F(ComboOutlineMovingPreviewTest, AnEffectOfNoDurationLeavesTheOutlineInvisibleAtOnce) {
    ComboOutlineMovingPreviewCtrl* preview = Make(0.0f);
    preview->StartEffect();
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FireVisibilityId), 0.0f);
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FirePacketLifeId), 0.0f);
}

TEST_F(ComboOutlineMovingPreviewTest, TheFireBurnsDownOverItsDurationAndAResetFadesIt) {
    ComboOutlineMovingPreviewCtrl* preview = Make(1.0f);
    preview->StartEffect();
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FireVisibilityId), 1.0f);
    // Thirty frames are half of the one-second effect: the packet life has dropped to about 0.5
    // while the visibility is still full. Forty more pass the end at frame 60, and the outline is
    // hidden.
    StepFrames(30);
    EXPECT_EQ(preview->visibility(), 1.0f);
    EXPECT_NEAR(preview->packetLife(), 0.5f, 0.02f);
    StepFrames(40);
    EXPECT_EQ(Property(ComboOutlineMovingPreviewCtrl::FireVisibilityId), 0.0f);

    preview->StartEffect();
    StepFrames(6);
    // A reset fades instead of cutting off, so six frames later the visibility lies between 0 and
    // 1. The whole second run lasts 32 frames, well short of its 60, so the final zeros come from
    // the reset and not from the fire burning out.
    preview->ResetEffect();
    StepFrames(6);
    EXPECT_GT(preview->visibility(), 0.0f);
    EXPECT_LT(preview->visibility(), 1.0f);
    StepFrames(20);
    EXPECT_EQ(preview->visibility(), 0.0f);
    EXPECT_EQ(preview->packetLife(), 0.0f);
}

}  // namespace
}  // namespace lexiburst
