/*
 * Checks that a path drawer keeps a line renderer's points in step with a list of transforms. Both
 * components sit on one object, and the tests read the results from the renderer. Adding and
 * removing nodes shows at once, while moved or destroyed nodes are picked up on the next frame.
 */
#include <gtest/gtest.h>

#include "engine/media/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/path/transform_path_drawer.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TransformPathDrawerTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* object = engine::SceneObject::Create("Path");
        line = object->AddComponent<engine::LineRenderer>();
        // Switched off before the drawer is added, so that finding it on later shows that the
        // drawer sets it.
        line->useWorldSpace = false;
        drawer = object->AddComponent<TransformPathDrawer>();
        drawer->zPositionOffset = -0.5f;
        for (int i = 0; i < 3; ++i) {
            nodes[i] = engine::SceneObject::Create("Node");
            nodes[i]->transform().localPosition = {static_cast<float>(i), 1.0f, 2.0f};
        }
    }

    engine::LineRenderer* line = nullptr;
    TransformPathDrawer* drawer = nullptr;
    engine::SceneObject* nodes[3] = {};
};

TEST_F(TransformPathDrawerTest, EachNodeIsAWorldPointPushedAlongZ) {
    EXPECT_TRUE(line->useWorldSpace);
    // A null node is ignored: three calls leave two points, and index 1 is nodes[2], whose z of
    // 2.0 becomes 1.5 with the offset of -0.5.
    drawer->AddNode(nullptr);
    drawer->AddNode(&nodes[0]->transform());
    drawer->AddNode(&nodes[2]->transform());
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{2.0f, 1.0f, 1.5f}));

    drawer->RemoveLastNode();
    EXPECT_EQ(line->positionCount(), 1);
    drawer->Clear();
    EXPECT_EQ(line->positionCount(), 0);
    // Removing from an empty path is allowed and leaves the count at 0.
    drawer->RemoveLastNode();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(TransformPathDrawerTest, TheLineFollowsMovingNodesEachFrameAndDropsGoneOnes) {
    drawer->AddNode(&nodes[0]->transform());
    drawer->AddNode(&nodes[1]->transform());
    nodes[0]->transform().localPosition = {5.0f, 5.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{5.0f, 5.0f, -0.5f}));
    // The drawer is not told about this; it drops the point of a destroyed node when it next
    // updates the line.
    engine::Destroy(nodes[1]);
    StepFrame();
    EXPECT_EQ(line->positionCount(), 1);
}

TEST_F(TransformPathDrawerTest, TheColorGoesToBothEnds) {
    drawer->SetLineColour({0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(line->startColor, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(line->endColor, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(drawer->LineColor(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace lexiburst
