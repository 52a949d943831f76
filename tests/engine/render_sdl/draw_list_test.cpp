/*
 * Builds small scenes and compares the names in the collected draw list with the expected order.
 * Overlay canvases land in one list that is independent of cameras, while sprites, lines, texts,
 * particles and camera canvases are filtered and sorted for a given camera. The helpers put
 * objects into the scene, and Overlay and SeenBy collect a fresh list on each call, so a test can
 * change a setting and look again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Canvas;
using engine::DrawItem;
using engine::RenderMode;
using engine::SceneObject;
using Names = std::vector<std::string>;

// The order the back-end draws in, read straight from the list it builds:
// no window, renderer or pixels involved, so each rule shows on its own.
class DrawListTest : public lexiburst::test::EngineTest {
protected:
    static Canvas* AddCanvas(const std::string& name, int order, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        auto* canvas = engine::CreateUIObject(name)->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        canvas->renderMode = mode;
        return canvas;
    }
    static SceneObject* AddImage(const std::string& name, SceneObject* parent) {
        auto* object = engine::CreateUIObject(name, parent);
        object->AddComponent<engine::Image>();
        return object;
    }

    static engine::Camera* AddCamera(const std::string& name) {
        auto* eye = SceneObject::Create(name);
        // The camera stands at z = -10 and looks towards larger z, so an object with a larger z is
        // farther away and is drawn earlier.
        eye->transform().localPosition = {0, 0, -10};
        return eye->AddComponent<engine::Camera>();
    }
    static engine::SpriteRenderer* AddSprite(const std::string& name, float z = 0.0f, int order = 0, int layer = 0) {
        auto* object = SceneObject::Create(name);
        object->transform().localPosition = {0, 0, z};
        auto* drawn = object->AddComponent<engine::SpriteRenderer>();
        // A sprite renderer without a sprite yields no draw item, so each one gets a small texture
        // to be listed at all.
        drawn->sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 1.0f);
        drawn->sortingOrder = order;
        drawn->sortingLayerID = layer;
        return drawn;
    }

    // An item points to the one component it draws. The last return takes strip for granted, so a
    // new kind of item needs its own branch above it.
    static std::string NameOf(const DrawItem& item) {
        if (item.graphic) return item.graphic->sceneObject()->name();
        if (item.sprite) return item.sprite->sceneObject()->name();
        if (item.label) return item.label->sceneObject()->name();
        if (item.particles) return item.particles->sceneObject()->name();
        return item.strip->sceneObject()->name();
    }
    static Names Overlay() {
        Names names;
        for (const DrawItem& item : engine::CollectDrawList().overlay) names.push_back(NameOf(item));
        return names;
    }
    static Names SeenBy(const engine::Camera& camera) {
        // WorldItemsFor hands out pointers to items, so the list stays in a local until their
        // names have been read.
        const engine::DrawList list = engine::CollectDrawList();
        Names names;
        for (const DrawItem* item : engine::WorldItemsFor(list, camera)) names.push_back(NameOf(*item));
        return names;
    }
};

TEST_F(DrawListTest, OverlayCanvasesDrawBySortingLayerThenOrderThenHierarchy) {
    const int top = engine::SortingLayer::Add("Top");
    auto* early = AddCanvas("early", 5);
    AddImage("early.a", early->sceneObject());
    AddImage("early.b", early->sceneObject());
    AddImage("below", AddCanvas("below", -1)->sceneObject());
    // Has the lowest order of all, yet is drawn last because its sorting layer is compared first.
    auto* onTop = AddCanvas("onTop", -10);
    onTop->sortingLayerID = top;
    AddImage("onTop", onTop->sceneObject());
    AddImage("late", AddCanvas("late", 5)->sceneObject());

    // In the default layer, -1 comes before 5. "early" and "late" tie at 5 and keep the order in
    // which they stand in the hierarchy.
    EXPECT_EQ(Overlay(), (Names{"below", "early.a", "early.b", "late", "onTop"}));
}

TEST_F(DrawListTest, ANestedCanvasMovesItsBranchOnlyWhenItOverridesSorting) {
    auto* root = AddCanvas("root", 0);
    AddImage("first", root->sceneObject());
    auto* nested = engine::CreateUIObject("nested", root->sceneObject())->AddComponent<Canvas>();
    // Without overrideSorting this number has no effect: the nested canvas stays in its place
    // between its siblings.
    nested->sortingOrder = 10;
    AddImage("inNested", nested->sceneObject());
    AddImage("last", root->sceneObject());
    EXPECT_EQ(Overlay(), (Names{"first", "inNested", "last"}));

    nested->overrideSorting = true;
    // Now the order of 10 counts against the root's 0, so the nested branch moves behind
    // everything the root draws itself.
    EXPECT_EQ(Overlay(), (Names{"first", "last", "inNested"}));
}

TEST_F(DrawListTest, HiddenBranchesAndSwitchedOffGraphicsAreLeftOutAndMasksAreKept) {
    auto* root = AddCanvas("root", 0);
    AddImage("shown", root->sceneObject());
    // Four ways to hide a graphic follow: an inactive object, a disabled image, a disabled nested
    // canvas and a disabled root canvas. The last two must take the images beneath them along.
    AddImage("inactive", root->sceneObject())->SetActive(false);
    AddImage("switchedOff", root->sceneObject())->GetComponent<engine::Image>()->SetEnabled(false);
    auto* offCanvas = engine::CreateUIObject("offCanvas", root->sceneObject())->AddComponent<Canvas>();
    AddImage("underOffCanvas", offCanvas->sceneObject());
    offCanvas->SetEnabled(false);
    auto* clip = engine::CreateUIObject("clip", root->sceneObject());
    // The mask adds no item of its own. It shows up as an entry in the masks of the graphics below
    // it.
    clip->AddComponent<engine::RectMask2D>();
    AddImage("clipped", clip);
    AddImage("afterClip", root->sceneObject());
    auto* offRoot = AddCanvas("offRoot", 1);
    AddImage("underOffRoot", offRoot->sceneObject());
    offRoot->SetEnabled(false);

    const engine::DrawList list = engine::CollectDrawList();
    Names names;
    for (const DrawItem& item : list.overlay) names.push_back(NameOf(item));
    EXPECT_EQ(names, (Names{"shown", "clipped", "afterClip"}));
    ASSERT_EQ(list.overlay.size(), 3u);
    EXPECT_TRUE(list.overlay[0].masks.empty());
    ASSERT_EQ(list.overlay[1].masks.size(), 1u);
    // The item refers to the mask's rectangle itself, so whoever draws it can read the clipping
    // area from there.
    EXPECT_EQ(list.overlay[1].masks[0], clip->GetComponent<engine::RectTransform>());
    // The mask ends with its branch: a later sibling of "clip" is not clipped.
    EXPECT_TRUE(list.overlay[2].masks.empty());
    EXPECT_TRUE(list.world.empty());
}

TEST_F(DrawListTest, ACameraSeesTheWorldBySortingLayerOrderDistanceThenHierarchy) {
    const int front = engine::SortingLayer::Add("Front");
    const auto* camera = AddCamera("camera");
    AddSprite("near", -1.0f);
    AddSprite("far", 2.0f);
    AddSprite("tieFirst");
    AddSprite("tieSecond");
    AddSprite("ordered", 5.0f, 1);
    // Far away and with a low order, but the layer is compared first, so it still comes last.
    AddSprite("frontLayer", 9.0f, -5, front);
    auto* line = SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->sortingOrder = 1;
    line->sceneObject()->transform().localPosition = {0, 0, 6.0f};
    auto* label = SceneObject::Create("label")->AddComponent<engine::Text>();
    label->text = "hi";
    label->sceneObject()->transform().localPosition = {0, 0, 1.0f};
    SceneObject::Create("blank")->AddComponent<engine::Text>();  // nothing to show
    // The renderer stays enabled but has nothing to draw, so it must not appear, like the blank
    // text and the stopped particles.
    AddSprite("noSprite")->sprite.reset();
    SceneObject::Create("idleBurst")->AddComponent<engine::ParticleSystem>()->Stop();  // no live particles

    // With order 0, z runs 2, 1, 0, 0, -1 from far to near, and the two at 0 keep their hierarchy
    // order. With order 1 the line at z = 6 precedes the sprite at 5. Kinds of renderer are mixed
    // freely, as sorting does not group them.
    EXPECT_EQ(SeenBy(*camera),
              (Names{"far", "label", "tieFirst", "tieSecond", "near", "line", "ordered", "frontLayer"}));
}

TEST_F(DrawListTest, CullingMasksAndCameraCanvasesDecideWhichCameraSeesWhat) {
    auto* first = AddCamera("first");
    auto* second = AddCamera("second");
    // Clears bit 8 and leaves the others set, so this camera sees every layer but layer 8.
    second->cullingMask = ~(1 << 8);
    AddSprite("everywhere");
    AddSprite("onLayer8")->sceneObject()->layer = 8;
    auto* ownCanvas = AddCanvas("ownCanvas", 0, RenderMode::ScreenSpaceCamera);
    // Ties the canvas to the first camera. The second one must not show it, whatever its culling
    // mask lets through.
    ownCanvas->worldCamera = first;
    AddImage("inOwnCanvas", ownCanvas->sceneObject());
    // A camera canvas without its camera falls back to screen pixels.
    AddImage("inOrphanCanvas", AddCanvas("orphanCanvas", 0, RenderMode::ScreenSpaceCamera)->sceneObject());

    EXPECT_EQ(SeenBy(*first), (Names{"inOwnCanvas", "everywhere", "onLayer8"}));
    EXPECT_EQ(SeenBy(*second), (Names{"everywhere"}));
    // Only the canvas without a camera lands among the overlays; the one with a camera belongs to
    // the world list.
    EXPECT_EQ(Overlay(), (Names{"inOrphanCanvas"}));
}

}  // namespace
