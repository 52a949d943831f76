/*
 * Exercises scene objects through their lifecycle hooks, deferred destruction, activation,
 * transforms, lookup, sibling order and building from a prefab. The hook tests attach a Hooks
 * behaviour, point it at the fixture's list and compare that list after frames or state changes.
 * Calls made before the list is attached aren't recorded, so the moment of attaching decides which
 * hooks appear. The transform tests use right angles and small whole numbers, so the expected
 * points can be worked out by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

struct Hooks : engine::Behaviour {
    // Null until a test sets it, and Record drops calls until then; for an active object that
    // hides the Awake and OnEnable that run inside AddComponent.
    std::vector<std::string>* out = nullptr;
    void Record(const char* what) {
        if (out) out->push_back(what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

class SceneObjectTest : public EngineTest {
protected:
    std::vector<std::string> calls;
};

TEST_F(SceneObjectTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto* hooks = engine::SceneObject::Create("a")->AddComponent<Hooks>();
    hooks->out = &calls;
    StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Update", "Update", "Update"}));
}

TEST_F(SceneObjectTest, DestroyIsDeferredButRefsReadAsGoneAtOnce) {
    auto* parent = engine::SceneObject::Create("parent");
    auto* child = engine::SceneObject::Create("child", parent);
    auto* hooks = child->AddComponent<Hooks>();
    hooks->out = &calls;
    engine::Ref<engine::SceneObject> parentRef = parent;
    engine::Ref<Hooks> hooksRef = hooks;
    StepFrame();
    // Drops the Start and Update of the first frame, leaving only what Destroy causes.
    calls.clear();

    engine::Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(hooksRef);
    // Destroying the parent runs the child's hooks before Destroy returns, disable first.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(engine::FindObjectOfType<Hooks>(), nullptr);
    engine::Destroy(parent);  // twice is harmless
    StepFrame();
    EXPECT_EQ(calls.size(), 2u);  // no update after destroy, no second destroy
}

TEST_F(SceneObjectTest, ActivationDrivesEnableAndDisable) {
    auto* root = engine::SceneObject::Create("root");
    auto* child = engine::SceneObject::Create("child", root);
    root->SetActive(false);
    auto* hooks = child->AddComponent<Hooks>();
    hooks->out = &calls;
    EXPECT_TRUE(calls.empty());  // not awake while the hierarchy is inactive
    root->SetActive(true);
    child->SetActive(false);
    child->SetActive(true);
    hooks->SetEnabled(false);
    // Root on gives Awake and OnEnable, child off OnDisable, child on OnEnable, and
    // SetEnabled(false) the last OnDisable; Awake isn't repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "OnDisable"}));
}

TEST_F(SceneObjectTest, TransformsComposeThroughParents) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 1};
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    auto* child = engine::SceneObject::Create("child", parent);
    child->transform().localPosition = {1, 0, 0};
    const auto world = child->transform().position();
    // The parent applies scale, rotation, then translation: (1,0,0) doubles to (2,0,0), turns to
    // (0,2,0) and moves to (10,2,0).
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    // Takes a world position and must undo the parent's transform: the local position becomes
    // (0,5,0), which scales to (0,10,0), turns to (-10,0,0) and lands on the origin.
    child->transform().SetPosition({0, 0, 0});
    const auto back = child->transform().position();
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);

    auto* other = engine::SceneObject::Create("other");
    other->transform().localPosition = {5, 5, 0};
    // With true the world position is kept, so x stays 0 although the new parent stands at 5.
    child->SetParent(other, true);
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-4f);
    // child is already under other, so this would close a loop.
    EXPECT_THROW(other->SetParent(child), std::invalid_argument);
}

TEST_F(SceneObjectTest, RotationsAboutAnyAxisComposeAndKeepTheirAuthoredAngles) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().localPosition = {0, 0, 5};
    auto* child = engine::SceneObject::Create("child", parent);
    child->transform().SetLocalEulerAngles({0, 0, 90});
    child->transform().localScale = {2, 1, 1};
    // Scale, then z turns x onto y, which the parent's y turn leaves alone.
    const engine::Vector3 world = child->transform().TransformPoint({1, 0, 0});
    // (1,0,0) becomes (2,0,0) by the scale, (0,2,0) by the z turn, and (0,2,5) once the parent's
    // position is added.
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, 5.0f, 1e-4f);
    const engine::Vector3 back = child->transform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    // The parent's +x now points along -z.
    EXPECT_NEAR(parent->transform().right().z, -1.0f, 1e-4f);
    // The child's own z turn leaves its +z in place; the parent's y turn carries it onto +x.
    EXPECT_NEAR(child->transform().forward().x, 1.0f, 1e-4f);
    EXPECT_EQ(parent->transform().localEulerAngles(), (engine::Vector3{0, 90, 0})) << "read back as written";

    // A world rotation set on the child is stored relative to its parent.
    child->transform().SetRotation(engine::Quaternion::identity());
    // The local rotation has to cancel the parent's 90 about y, which is -90, the same turn as
    // 270.
    EXPECT_LT(engine::Quaternion::Angle(child->transform().localRotation(), engine::Quaternion::Euler(0, 270, 0)), 0.05f);
    const engine::Vector3 angles = child->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 270.0f, 1e-2f);
    EXPECT_LT(engine::Quaternion::Angle(child->transform().rotation(), engine::Quaternion::identity()), 0.05f);
}

TEST_F(SceneObjectTest, FindsChildrenByPathAndComponentsByType) {
    auto* root = engine::SceneObject::Create("root");
    auto* a = engine::SceneObject::Create("a", root);
    auto* b = engine::SceneObject::Create("b", a);
    auto* hooks = b->AddComponent<Hooks>();
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/c"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Hooks>(), hooks);
    // The search starts at the object itself: b holds the component.
    EXPECT_EQ(b->GetComponentInParent<Hooks>(), hooks);
    a->SetActive(false);
    // An inactive ancestor hides the component from the plain search; passing true includes it.
    EXPECT_EQ(engine::FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Hooks>(true), hooks);
}

TEST_F(SceneObjectTest, SiblingOrderCanBeChanged) {
    auto* root = engine::SceneObject::Create("root");
    auto* a = engine::SceneObject::Create("a", root);
    auto* b = engine::SceneObject::Create("b", root);
    auto* c = engine::SceneObject::Create("c", root);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->children(), (std::vector<engine::SceneObject*>{c, a, b}));
    c->SetAsLastSibling();
    // From a, b, c, moving a to index 1 gives b, a, c: the index is the position after the move.
    a->SetSiblingIndex(1);
    EXPECT_EQ(root->children(), (std::vector<engine::SceneObject*>{b, a, c}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);
}

TEST_F(SceneObjectTest, InstantiateBuildsInactiveThenWakesTheWholeTemplate) {
    struct Reader : engine::Behaviour {
        bool sawChild = false;
        // The builder adds Reader before it creates the label, so this is true only if Awake waits
        // until the whole template is built.
        void Awake() override { sawChild = sceneObject()->Find("label") != nullptr; }
    };
    const engine::Prefab prefab{"card", [](engine::SceneObject& o) {
                                    o.AddComponent<Reader>();
                                    engine::SceneObject::Create("label", &o);
                                }};
    auto* parent = engine::SceneObject::Create("parent");
    auto* card = engine::Instantiate(prefab, parent);
    EXPECT_EQ(card->parent(), parent);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_TRUE(card->GetComponent<Reader>()->sawChild);
}

}  // namespace
