/*
 * Checks a set of small interface widgets: the registration of HUD elements, a four-corner
 * gradient, an image that passes positions to its shader, a button with its own material, avatar
 * buttons, node paths and floating text. Most tests build the scene objects by hand, assign the
 * fields a scene would set, and then activate, trigger or step frames. Drawing is checked through
 * mesh vertices and material properties, not through pixels. Widgets that read their fields on
 * activation are built inactive, and the one that registers on start needs a frame before its
 * effect shows.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/widgets/avatar_selection_button_ctrl.h"
#include "foundation/widgets/floating_text_ctrl.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/edit_profile_ui_panel_ctrl.h"
#include "foundation/widgets/gradient4.h"
#include "foundation/widgets/hud_element_registration_ctrl.h"
#include "foundation/widgets/hud_element_registry_consts.h"
#include "foundation/widgets/node_path_ctrl.h"
#include "foundation/widgets/rect_shader_image.h"
#include "foundation/widgets/sdf_button_ctrl.h"
#include "foundation/widgets/sdf_button_visual_data.h"
#include "foundation/widgets/widget_errors.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// Four different corner colours, so a vertex colour tells which corner or which blend it came
// from. All are opaque, which keeps alpha at 255 in the blends.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

class WidgetsTest : public test::EngineTest {
protected:
    static SceneObject* MakeRect(const std::string& name, Vector2 size, SceneObject* parent = nullptr) {
        auto* object = engine::CreateUIObject(name, parent);
        object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        return object;
    }
};

TEST_F(WidgetsTest, ARegistrationCtrlHoldsItsIdFromStartUntilDestroyed) {
    EXPECT_EQ(HudElementRegistryConsts::GameVfxContainerId, "GameVfxParent");
    auto* anchor = SceneObject::Create("vfx parent");
    auto* holder = SceneObject::Create("registration");
    auto* registration = holder->AddComponent<HudElementRegistrationCtrl>();
    registration->id = std::string(HudElementRegistryConsts::GameVfxContainerId);
    registration->hudTransform = anchor;
    EXPECT_FALSE(HudElementRegistry::Contains("GameVfxParent")) << "registers when it starts";
    // The first frame runs the start hook, so the id and the transform have to be set before it.
    StepFrame();
    engine::Transform* found = nullptr;
    ASSERT_TRUE(HudElementRegistry::TryGetElement("GameVfxParent", found));
    EXPECT_EQ(found, &anchor->transform());

    // A second registration of the id is refused, but its end removes the id
    // whoever registered it.
    auto* other = SceneObject::Create("other")->AddComponent<HudElementRegistrationCtrl>();
    other->id = "GameVfxParent";
    other->hudTransform = SceneObject::Create("other anchor");
    StepFrame();
    ASSERT_TRUE(HudElementRegistry::TryGetElement("GameVfxParent", found));
    EXPECT_EQ(found, &anchor->transform());
    // The id goes away although this object never held it, and the first anchor can no longer be
    // found by it.
    engine::Destroy(other->sceneObject());
    EXPECT_FALSE(HudElementRegistry::Contains("GameVfxParent"));
    // The holder now ends with its id already gone; that must be harmless and leave the registry
    // empty.
    engine::Destroy(holder);
    EXPECT_EQ(HudElementRegistry::Count(), 0u);
}

class Gradient4Test : public WidgetsTest {
protected:
    // The gradient is added to the object that carries the image, because it finds its graphic
    // there.
    void SetUp() override {
        auto* object = MakeRect("face", {100, 100});  // x and y from -50 to 50
        image = object->AddComponent<engine::Image>();
        gradient = object->AddComponent<Gradient4>();
        gradient->SetTopLeft(kRed);
        gradient->SetTopRight(kGreen);
        gradient->SetBottomLeft(kBlue);
        gradient->SetBottomRight(kBlack);
    }

    static UIVertex At(float x, float y, Color32 color = {255, 255, 255, 255}) { return {{x, y, 0}, color, {}}; }
    static Color32 C(Color c) { return Color32::FromColor(c); }

    engine::Image* image = nullptr;
    Gradient4* gradient = nullptr;
};

TEST_F(Gradient4Test, WithTheDefaultMidPointEachSideKeepsItsStartColorUpToTheMiddle) {
    EXPECT_EQ(gradient->Graphic(), image);
    // Positions turn into ratios across the rectangle: x = -50 is 0, x = 0 is 0.5 and x = 25 is
    // 0.75.
    std::vector<UIVertex> mesh{At(-50, -50), At(0, -50), At(50, -50), At(-50, 0),
                               At(-50, 50),  At(0, 50),  At(50, 50),  At(25, 50)};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, C(kBlue));   // x-min, bottom
    EXPECT_EQ(mesh[1].color, C(kBlue));   // the middle still takes the left colour
    EXPECT_EQ(mesh[2].color, C(kBlack));  // x-max
    EXPECT_EQ(mesh[3].color, C(kBlue));   // half way up is still the bottom colour
    EXPECT_EQ(mesh[4].color, C(kRed));
    EXPECT_EQ(mesh[5].color, C(kRed));
    EXPECT_EQ(mesh[6].color, C(kGreen));
    // Past the middle the blend is (0.75 - 0.5) / (1 - 0.5) = 0.5 between red and green, and 127.5
    // rounds up to 128.
    EXPECT_EQ(mesh[7].color, (Color32{128, 128, 0, 255})) << "three quarters across: half way to the right";
}

TEST_F(Gradient4Test, AZeroMidPointBlendsTheFourCornersAndTheVertexColorTints) {
    // With the mid point at 0 the blend runs over the whole side, so the centre takes a quarter of
    // each corner: 0.25 * 255 = 63.75, rounded to 64.
    gradient->midPoint = {0, 0};
    std::vector<UIVertex> mesh{At(0, 0), At(-50, -50), At(0, 0, {255, 0, 255, 128})};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, (Color32{64, 64, 64, 255}));
    EXPECT_EQ(mesh[1].color, C(kBlue));
    // The blended colour is multiplied by the vertex's own: green times 0 vanishes, and alpha 128
    // passes through since the corners are opaque.
    EXPECT_EQ(mesh[2].color, (Color32{64, 0, 64, 128}));
}

TEST_F(Gradient4Test, TheGraphicsMeshTakesTheGradientOnlyWhileTheEffectIsEnabled) {
    // Here the image builds the mesh and hands it to the effect itself, unlike the tests that call
    // ModifyMesh directly.
    std::vector<UIVertex> mesh = image->BuildMesh();
    ASSERT_EQ(mesh.size(), 4u);  // bottom-left, top-left, top-right, bottom-right
    EXPECT_EQ(mesh[0].color, C(kBlue));
    EXPECT_EQ(mesh[1].color, C(kRed));
    EXPECT_EQ(mesh[2].color, C(kGreen));
    EXPECT_EQ(mesh[3].color, C(kBlack));

    gradient->SetEnabled(false);
    for (const UIVertex& v : image->BuildMesh()) EXPECT_EQ(v.color, C(Color::white()));

    // An empty rectangle puts every vertex at the start corner.
    gradient->SetEnabled(true);
    // With no width and no height there is nothing to divide by, so both ratios count as 0, which
    // is the bottom-left corner.
    image->rectTransform()->SetSizeDelta({0, 0});
    for (const UIVertex& v : image->BuildMesh()) EXPECT_EQ(v.color, C(kBlue));
}

TEST_F(WidgetsTest, ARectShaderImagePassesRectNormalizedPositionsBesideTheSpriteCoordinates) {
    auto* image = MakeRect("panel", {200, 100})->AddComponent<RectShaderImage>();
    const std::vector<UIVertex> mesh = image->BuildMesh();
    ASSERT_EQ(mesh.size(), 4u);
    // x and y carry the sprite coordinates, z and w the position within the rectangle. For this
    // plain image the two pairs agree at the corners.
    EXPECT_EQ(mesh[0].uv0, (engine::Vector4{0, 0, 0, 0}));
    EXPECT_EQ(mesh[1].uv0, (engine::Vector4{0, 1, 0, 1}));
    EXPECT_EQ(mesh[2].uv0, (engine::Vector4{1, 1, 1, 1}));
    EXPECT_EQ(mesh[3].uv0, (engine::Vector4{1, 0, 1, 0}));
    image->rectTransform()->SetSizeDelta({0, 100});
    for (const UIVertex& v : image->BuildMesh()) EXPECT_EQ(v.uv0.z, 0.0f) << "no width: no ratio";
}

TEST_F(WidgetsTest, AnSdfButtonDrawsWithItsOwnMaterialSizedToItsFace) {
    auto* object = MakeRect("sdf button", {120, 40});
    object->SetActive(false);
    auto* face = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* sdf = object->AddComponent<SdfButtonCtrl>();
    auto base = std::make_shared<engine::Material>("UI/Sdf");
    base->name = "SdfFace";
    sdf->faceImage = face;
    sdf->baseMaterial = base;
    sdf->button = button;
    int clicks = 0;
    sdf->onButtonClicked.Add([&] { ++clicks; });
    // Activation makes the copy of the material, gives it to the face and sends the size, so the
    // face, the base material and the button are assigned before it.
    object->SetActive(true);

    const auto instance = sdf->InstanceMaterial();
    ASSERT_TRUE(instance);
    EXPECT_NE(instance, base);
    EXPECT_EQ(face->material, instance);
    EXPECT_EQ(instance->name, "(Instance) SdfFace");
    EXPECT_EQ(instance->GetVector("_RectSize"), (engine::Vector4{120, 40, 0, 0}));
    // The base material may be shared by several buttons; a size written into it would reach all
    // of them.
    EXPECT_FALSE(base->HasProperty("_RectSize"));

    // A layout pass that resizes the face sends the new size.
    face->rectTransform()->SetSizeDelta({200, 60});
    // The event is shared by all rectangles and passes the one that changed, so it is raised here
    // with the face's own.
    engine::RectTransform::reapplyDrivenProperties.Raise(face->rectTransform());
    EXPECT_EQ(instance->GetVector("_RectSize"), (engine::Vector4{200, 60, 0, 0}));

    button->onClick.Raise();
    EXPECT_EQ(clicks, 1);

    // Disabled, it hears neither; enabled again it keeps its instance.
    object->SetActive(false);
    // Raised on the event itself, past the button's own handling, so a count still at 1 shows that
    // the control has stopped listening.
    button->onClick.Raise();
    EXPECT_EQ(clicks, 1);
    // Both fields change while the control is disabled. Enabling sends the size again, now the
    // fixed 10 by 10 instead of the face's 200 by 60.
    sdf->useFixedRectSize = true;
    sdf->fixedRectSize = {10, 10};
    object->SetActive(true);
    EXPECT_EQ(sdf->InstanceMaterial(), instance);
    EXPECT_EQ(instance->GetVector("_RectSize"), (engine::Vector4{10, 10, 0, 0}));

    // Destroying the control clears the face's material; it does not put the base material back.
    // The local pointer still keeps the instance alive, so the checks concern what the face and
    // the control hold.
    engine::Destroy(sdf);
    EXPECT_EQ(face->material, nullptr);
    EXPECT_EQ(sdf->InstanceMaterial(), nullptr);
}

TEST_F(WidgetsTest, SdfVisualDataRoundTripsThroughAMaterial) {
    SdfButtonVisualData data;
    data.gradientTopLeftColor = kRed;
    data.gradientBottomRightColor = kBlue;
    data.gradientMidPoint = {0.25f, 0.75f};
    data.gradientStrength = 0.5f;
    engine::Material material;
    data.Apply(&material);
    EXPECT_EQ(material.GetColor("_GradientTopLeftColor"), kRed);
    EXPECT_EQ(material.GetVector("_GradientMidPoint"), (engine::Vector4{0.25f, 0.75f, 0, 0}));
    // The strength is stored under a property name that differs from the field's, so both
    // directions have to use the same one.
    EXPECT_EQ(material.GetFloat("_GradientMidStrength"), 0.5f);

    SdfButtonVisualData read;
    read.SetFromMaterial(&material);
    EXPECT_EQ(read.gradientTopLeftColor, kRed);
    // This corner was not set before Apply, so it comes back as the clear colour.
    EXPECT_EQ(read.gradientTopRightColor, Color::clear());
    EXPECT_EQ(read.gradientBottomRightColor, kBlue);
    EXPECT_EQ(read.gradientMidPoint, (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(read.gradientStrength, 0.5f);
    // A null material is accepted and ignored.
    data.Apply(nullptr);  // nothing for none
}

TEST_F(WidgetsTest, AnAvatarButtonShowsItsPictureSelectsByTheStoredNameAndPicksOnClick) {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    // Stored before Configure runs, since that call compares the picture's name with it to decide
    // what shows as selected.
    stats->playerProfileImageName = "fox";
    auto* editor = SceneObject::Create("editor")->AddComponent<EditProfileUIPanelCtrl>();

    const auto makeButton = [](const std::string& name) {
        auto* object = SceneObject::Create(name);
        auto* avatar = object->AddComponent<AvatarSelectionButtonCtrl>();
        avatar->selectionButton = object->AddComponent<engine::Button>();
        avatar->avatarImage = object->AddComponent<engine::Image>();
        auto* selected = SceneObject::Create(name + " selected");
        selected->SetActive(false);
        avatar->selectedParent = {selected};
        // The sprite needs no texture: its name is what identifies the avatar when it is compared,
        // stored and picked.
        auto sprite = engine::Sprite::Create(nullptr, {0, 0, 10, 10});
        sprite->name = name;
        return std::pair{avatar, sprite};
    };
    auto [fox, foxPicture] = makeButton("fox");
    auto [owl, owlPicture] = makeButton("owl");
    fox->Configure(foxPicture, editor);
    owl->Configure(owlPicture, editor);
    EXPECT_EQ(fox->avatarImage->sprite, foxPicture);
    EXPECT_TRUE(fox->selectedParent[0]->activeSelf()) << "the stored picture shows as selected";
    EXPECT_FALSE(owl->selectedParent[0]->activeSelf());

    engine::PointerEventData click;
    // The click travels from the button to the avatar control, which writes its picture's name
    // into the editor given to Configure.
    owl->selectionButton->OnPointerClick(click);
    EXPECT_EQ(editor->avatarSelected, "owl");

    // Every button gets the same name and compares it with its own, so one call per button moves
    // the mark from fox to owl.
    fox->RefreshSelected("owl");
    owl->RefreshSelected("owl");
    EXPECT_FALSE(fox->selectedParent[0]->activeSelf());
    EXPECT_TRUE(owl->selectedParent[0]->activeSelf());
    // Sets the mark directly, without comparing names.
    owl->SetSelected(false);
    EXPECT_FALSE(owl->selectedParent[0]->activeSelf());
}

TEST_F(WidgetsTest, SdfVisualDataIsServedAsAVisualDataModel) {
    auto served = std::make_shared<SdfButtonVisualData>();
    served->gradientStrength = 0.25f;
    std::shared_ptr<VisualDataModel> model = served;
    // The cast back compiles only while the base class has a virtual function, and it yields null
    // if the object is of another type.
    const auto back = std::dynamic_pointer_cast<SdfButtonVisualData>(model);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gradientStrength, 0.25f);
}

TEST_F(WidgetsTest, ANodePathShowsLocksAndStretchesItsSegments) {
    auto* path = SceneObject::Create("node")->AddComponent<NodePathCtrl>();
    auto* next = SceneObject::Create("next");
    // The two segments stretch differently: the next one is a plain object that is scaled, the
    // previous one has a rectangle whose height is set.
    auto* previous = MakeRect("previous", {20, 30});
    auto* nextLocked = SceneObject::Create("next locked");
    auto* nextUnlocked = SceneObject::Create("next unlocked");
    path->pathNextParent = next;
    path->pathPreviousParent = previous;
    path->pathNextLockedParent = nextLocked;
    path->pathNextUnlockedParent = nextUnlocked;
    path->defaultScale = {1, 1, 1};
    path->infiniteScale = {1, 3, 1};

    path->SetPathsActive(true, false);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(previous->activeSelf());
    // The height goes from 30 to 100 even though the segment has just been hidden.
    EXPECT_FLOAT_EQ(previous->GetComponent<engine::RectTransform>()->rect().height, 100.0f);

    path->SetPathsInfinite(true, true);
    EXPECT_EQ(next->transform().localScale, (Vector3{1, 3, 1}));
    // Three times the default height of 100, matching the y of the infinite scale; the width of 20
    // is left alone.
    EXPECT_FLOAT_EQ(previous->GetComponent<engine::RectTransform>()->rect().height, 300.0f);
    EXPECT_FLOAT_EQ(previous->GetComponent<engine::RectTransform>()->rect().width, 20.0f);

    path->SetPathsLocked(true, false);  // the previous pair is not set: skipped
    EXPECT_TRUE(nextLocked->activeSelf());
    EXPECT_FALSE(nextUnlocked->activeSelf());

    path->pathPreviousParent = SceneObject::Create("no rect");
    // Unlike the optional lock objects, the previous segment is required here, even with both
    // flags false. An object without a rectangle and no object at all fail with different errors.
    EXPECT_THROW(path->SetPathsInfinite(false, false), MissingComponentError);
    path->pathPreviousParent = nullptr;
    EXPECT_THROW(path->SetPathsInfinite(false, false), MissingReferenceError);
}

TEST_F(WidgetsTest, AFloatingTextNearTheEdgeStartsInsideTheViewAndPopsUp) {
    auto* cameraObject = SceneObject::Create("camera");
    // The tag makes this the main camera, whose view the floating text is kept inside.
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->SetAspect(1.0f);  // the view spans -5..5 on both axes

    auto* holder = SceneObject::Create("floating text");
    holder->transform().SetPosition({9, -1, 3});  // beyond the right edge
    auto* label = SceneObject::Create("label");
    auto* floating = holder->AddComponent<FloatingTextCtrl>();
    floating->targetTransform = label;
    floating->screenPadding = 0.5f;
    floating->moveOffset = {0, 2, -1};
    floating->targetScale = {2, 2, 2};
    floating->duration = 0.5f;
    std::vector<std::string> order;
    floating->onComplete.Add([&] { order.push_back("event"); });
    floating->dynamicOnComplete = [&] { order.push_back("callback"); };

    floating->Trigger();
    EXPECT_EQ(label->transform().localScale, Vector3::zero());
    // The right edge at 5 less the padding of 0.5 gives x = 4.5. y already lies within the view
    // and stays at -1, and the holder's z of 3 is replaced by 0.
    EXPECT_EQ(label->transform().position(), (Vector3{4.5f, -1, 0}));
    // 0.3 s in, the 0.5 s run is still going; the next three frames reach 0.6 s and pass its end.
    StepFrames(3, 0.1);
    EXPECT_TRUE(order.empty());
    StepFrames(3, 0.1);
    EXPECT_EQ(label->transform().localScale, (Vector3{2, 2, 2}));
    // The offset is added to the corrected start, not to the holder's position: (4.5, -1, 0) plus
    // (0, 2, -1) is (4.5, 1, -1).
    const Vector3 end = label->transform().position();
    EXPECT_FLOAT_EQ(end.x, 4.5f);
    EXPECT_FLOAT_EQ(end.y, 1.0f);
    EXPECT_FLOAT_EQ(end.z, -1.0f);
    // Listeners of the event run before the single callback, and each runs once.
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));
}

}  // namespace
}  // namespace lexiburst
