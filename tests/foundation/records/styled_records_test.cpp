/*
 * Applies style records to live engine objects and reads the result back from them: text profiles
 * to texts and materials, colour containers to shader properties and gradients, a rect profile to
 * a RectTransform. Text profiles reach a text through a static material cache keyed by the profile
 * hash, so profiles with equal values end up on one shared material. The runtime material registry
 * is keyed by the asset instead and hands out one copy, which can be changed without touching the
 * asset.
 */
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/records/color_containers.h"
#include "foundation/records/rect_transform_profile.h"
#include "foundation/records/text_color_profile.h"
#include "foundation/records/text_color_profile_asset.h"
#include "foundation/resources/runtime_material_registry_service.h"
#include "foundation/widgets/gradient4.h"
#include "presentation/effects/gradient.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Supplies texts and font materials whose starting values differ from what the profiles set, so a
// test can tell a changed value from an untouched one.
class StyledRecordsTest : public test::EngineTest {
protected:
    // The raw pointer is only a view: the component belongs to its scene object. A null
    // fontMaterial is allowed and gives a text without a material.
    static engine::Text* MakeText(std::shared_ptr<engine::Material> fontMaterial) {
        auto* text = engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
        text->material = std::move(fontMaterial);
        text->color = engine::Color{0.1f, 0.2f, 0.3f, 1.0f};
        return text;
    }

    static std::shared_ptr<engine::Material> Font(const char* name) {
        auto material = std::make_shared<engine::Material>("TextShader");
        material->name = name;
        return material;
    }
};

TEST_F(StyledRecordsTest, EqualProfilesShareTheMaterialDerivedFromTheFirstFont) {
    TextColorProfile first;
    first.useOutline = true;
    first.outlineWidth = 0.3f;
    first.outlineColor = SerializableColor("#000000");
    first.faceColor = SerializableColor("#FF0000");
    TextColorProfile second = first;

    engine::Text* a = MakeText(Font("font A"));
    engine::Text* b = MakeText(Font("font B"));
    first.Apply(*a);
    second.Apply(*b);

    // The first Apply builds the material from font A and stores it; the second finds the same
    // hash and takes that material, leaving font B unused.
    EXPECT_EQ(a->material, b->material);
    EXPECT_EQ(b->material->name, "font A");  // the cache key is the profile hash alone
    EXPECT_EQ(a->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(a->material->GetFloat(TextColorProfile::OutlineKeyword), 1.0f);
    EXPECT_FLOAT_EQ(a->material->GetFloat(TextColorProfile::OutlineWidthProperty), 0.3f);
    // The cache is static, so a count of 1 also depends on no other test having left an entry in
    // it.
    EXPECT_EQ(TextColorProfile::CachedSharedMaterials.size(), 1u);
}

TEST_F(StyledRecordsTest, AProfileAssetIsAVisualDataModelHoldingOneProfile) {
    const auto asset = std::make_shared<TextColorProfileAsset>(
        engine::FromJson<TextColorProfileAsset>(engine::ParseJson(R"({"textProfile": {"useFaceColor": false}})")));
    EXPECT_FALSE(asset->textProfile.useFaceColor);
    const std::shared_ptr<VisualDataModel> served = asset;
    EXPECT_EQ(std::dynamic_pointer_cast<TextColorProfileAsset>(served), asset);
}

TEST_F(StyledRecordsTest, ApplyWithoutFaceColorLeavesTheTextColor) {
    TextColorProfile profile;
    profile.useFaceColor = false;
    engine::Text* text = MakeText(nullptr);  // no font material: styled from an empty one
    profile.Apply(*text);
    EXPECT_EQ(text->color, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    // A material is put on the text even though it had none and the profile leaves the face colour
    // alone.
    ASSERT_NE(text->material, nullptr);
}

TEST_F(StyledRecordsTest, SwitchedOffEffectsTurnTheirKeywordsOff) {
    TextColorProfile profile;
    profile.outlineWidth = 0.7f;
    profile.useUnderlay = true;
    profile.underlaySoftness = 0.25f;
    profile.underlayOffsetX = 2.0f;
    engine::Material material;
    // Glow starts switched on, so the 0 read below shows that ApplyToMaterial wrote it and did not
    // merely leave it unset.
    material.SetFloat(TextColorProfile::GlowKeyword, 1.0f);
    profile.ApplyToMaterial(material);

    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::OutlineKeyword), 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::OutlineWidthProperty), 0.0f);  // off: width 0
    // The outline colour is written even while the outline is off; the outer glow value, checked
    // last, is left out when the glow is off.
    EXPECT_TRUE(material.HasProperty(TextColorProfile::OutlineColorProperty));
    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::UnderlayKeyword), 1.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::UnderlaySoftnessProperty), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::UnderlayOffsetXProperty), 2.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(TextColorProfile::GlowKeyword), 0.0f);
    EXPECT_FALSE(material.HasProperty(TextColorProfile::GlowOuterProperty));
}

TEST_F(StyledRecordsTest, ColorContainersSetTheirShaderProperties) {
    GameBackGroundColorContainer background;
    background.topColor = {1, 0, 0, 1};
    background.midPoint = 0.3f;
    PackedRgbaColorContainer packed;
    packed.shadowColor = {0, 0, 1, 1};
    engine::Material material;
    background.SetShaderProperties(material);
    packed.SetShaderProperties(material);
    EXPECT_EQ(material.GetColor("_TopColor"), (engine::Color{1, 0, 0, 1}));
    // The middle colour was not set above, so the container's default, white, is what reaches the
    // shader.
    EXPECT_EQ(material.GetColor("_MiddleColor"), engine::Color::white());
    EXPECT_FLOAT_EQ(material.GetFloat("_MidPoint"), 0.3f);
    EXPECT_EQ(material.GetColor("_ShadowColor"), (engine::Color{0, 0, 1, 1}));
    EXPECT_TRUE(material.HasProperty("_BaseColor"));
    EXPECT_TRUE(material.HasProperty("_HighlightColor"));
    EXPECT_TRUE(material.HasProperty("_OutlineColor"));
}

TEST_F(StyledRecordsTest, GradientColorsGoToTwoColorAndFourCornerGradients) {
    GradientColourContainer colors;
    colors.Color1 = {1, 0, 0, 1};
    colors.Color2 = {0, 0, 1, 0.5f};
    colors.Color3 = {0, 1, 0, 1};
    colors.Color4 = {0, 0, 0, 1};

    engine::Gradient keyed;
    // Fixed is not the mode Apply leaves behind, so the later check proves that the mode is
    // overwritten.
    keyed.mode = engine::GradientMode::Fixed;
    engine::Gradient second;
    // The null entry in the middle must be skipped without ending the loop: second comes after it.
    colors.Apply(std::vector<engine::Gradient*>{&keyed, nullptr, &second});
    EXPECT_EQ(keyed, second);
    EXPECT_EQ(keyed.mode, engine::GradientMode::Blend);
    EXPECT_EQ(keyed.Evaluate(0.0f), colors.Color1);
    EXPECT_EQ(keyed.Evaluate(1.0f), colors.Color2);
    // Halfway between the two colours: red (1 + 0) / 2 = 0.5, blue (0 + 1) / 2 = 0.5, alpha (1 +
    // 0.5) / 2 = 0.75.
    EXPECT_EQ(keyed.Evaluate(0.5f), (engine::Color{0.5f, 0, 0.5f, 0.75f}));

    auto* object = engine::CreateUIObject("face");
    object->AddComponent<engine::Image>();
    auto* corners = object->AddComponent<Gradient4>();
    colors.Apply(std::vector<Gradient4*>{nullptr, corners});
    EXPECT_EQ(corners->TopLeft(), colors.Color1);
    EXPECT_EQ(corners->TopRight(), colors.Color2);
    EXPECT_EQ(corners->BottomLeft(), colors.Color3);
    EXPECT_EQ(corners->BottomRight(), colors.Color4);
}

TEST_F(StyledRecordsTest, AGradientContainerColorsTwoAndFourCornerGradients) {
    GradientColourContainer colors;
    colors.Color1 = engine::Color(1, 0, 0, 1);
    colors.Color2 = engine::Color(0, 1, 0, 1);
    colors.Color3 = engine::Color(0, 0, 1, 1);
    colors.Color4 = engine::Color(0, 0, 0, 1);
    auto* object = engine::CreateUIObject("gradients");
    auto* two = object->AddComponent<Gradient>();
    auto* four = object->AddComponent<Gradient4>();
    auto* otherFour = engine::CreateUIObject("other")->AddComponent<Gradient4>();

    colors.Apply(two);
    EXPECT_EQ(two->Color1, colors.Color1);
    EXPECT_EQ(two->Color2, colors.Color2);
    const std::vector<Gradient4*> fours{four, nullptr, otherFour};
    colors.Apply(std::span<Gradient4* const>(fours));
    for (Gradient4* gradient : {four, otherFour}) {
        EXPECT_EQ(gradient->TopLeft(), colors.Color1);
        EXPECT_EQ(gradient->TopRight(), colors.Color2);
        EXPECT_EQ(gradient->BottomLeft(), colors.Color3);
        EXPECT_EQ(gradient->BottomRight(), colors.Color4);
    }
    // The cast gives the null a type, which picks the overload for a single two-colour gradient.
    colors.Apply(static_cast<Gradient*>(nullptr));  // nothing for none
}

TEST_F(StyledRecordsTest, ARectProfileSetsAnchorsThenOffsets) {
    auto* parent = engine::CreateUIObject("Parent");
    parent->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    auto* rt = engine::CreateUIObject("Child", parent)->GetComponent<engine::RectTransform>();
    // The anchors span the full width and the lower half of the parent, and the offsets are
    // measured from them. In a parent of 400 by 200 the anchors enclose 400 by 100, and the
    // offsets then leave x from 10 to 370 and y from 20 to 60.
    const RectTransformProfile profile{{0, 0}, {1, 0.5f}, {10, 20}, {-30, -40}};
    profile.Apply(*rt);
    EXPECT_EQ(rt->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rt->anchorMax(), (engine::Vector2{1, 0.5f}));
    EXPECT_EQ(rt->offsetMin(), (engine::Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (engine::Vector2{-30, -40}));
}

TEST_F(StyledRecordsTest, EachMaterialAssetGetsOneRuntimeCopy) {
    EXPECT_EQ(RuntimeMaterialRegistryService::Get(nullptr), nullptr);
    auto asset = Font("tiles");
    asset->SetColor({0, 1, 0, 1});
    auto copy = RuntimeMaterialRegistryService::Get(asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, asset);
    // Asking again gives the same copy, so all users of the asset share one set of changes.
    EXPECT_EQ(RuntimeMaterialRegistryService::Get(asset), copy);
    EXPECT_EQ(copy->color(), (engine::Color{0, 1, 0, 1}));
    copy->SetColor({1, 1, 0, 1});
    EXPECT_EQ(asset->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_NE(RuntimeMaterialRegistryService::Get(Font("other")), copy);
}

}  // namespace
}  // namespace lexiburst
