/*
 * Places shapes at known distances from the origin and checks which of them a circle query
 * returns, in what order and how many. The query writes into a buffer lent by the caller and
 * returns a count, which alone tells how much of the buffer is valid. The expected results follow
 * from the layer filter, the trigger setting, the z position and the room in the buffer.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::Physics2D;
using engine::SceneObject;
using lexiburst::test::EngineTest;

class OverlapCircleTest : public EngineTest {
protected:
    template <typename Shape>
    Shape* Add(const char* name, engine::Vector3 at, int layer) {
        auto* object = SceneObject::Create(name);
        object->layer = layer;
        object->transform().localPosition = at;
        return object->template AddComponent<Shape>();
    }

    // Reads just the first count slots; those after them may be null or left over from an earlier
    // query.
    static std::vector<std::string> Names(std::span<Collider2D*> hits, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(hits[static_cast<std::size_t>(i)]->sceneObject()->name());
        return names;
    }
};

TEST_F(OverlapCircleTest, ACircleFindsTheShapesItTouchesThroughItsFilterUpToTheBuffer) {
    Add<engine::CircleCollider2D>("near", {1.0f, 0.0f, 1.0f}, 8)->radius = 0.5f;  // edge at 0.5
    auto* box = Add<engine::BoxCollider2D>("box", {0.0f, 1.2f, 0.0f}, 8);         // bottom at 0.7
    box->size = {1.0f, 1.0f};
    Add<engine::CircleCollider2D>("far", {3.0f, 0.0f, 0.0f}, 8)->radius = 0.5f;
    // This centre and the next lie 0.6 from the origin, so a circle of radius 0.7 reaches both
    // whatever their own radius.
    Add<engine::CircleCollider2D>("trigger", {0.0f, -0.6f, 0.0f}, 8)->isTrigger = true;
    Add<engine::CircleCollider2D>("other layer", {-0.6f, 0.0f, 0.0f}, 9);

    std::array<Collider2D*, 8> buffer{};
    ContactFilter2D onLayer8;
    onLayer8.SetLayerMask(1 << 8);
    struct Case {
        float radius;
        ContactFilter2D filter;
        std::size_t room;
        std::vector<std::string> expected;
    };
    // "near" has z 1 and the others z 0, so it comes last although it was created first. Shapes
    // with equal z keep their creation order.
    const std::vector<Case> cases = {
        {0.5f, onLayer8, 8, {"near"}},                          // touching at the edge counts
        {0.7f, onLayer8, 8, {"box", "near"}},                   // nearest the camera first
        {0.7f, onLayer8, 1, {"box"}},                           // never past the buffer
        {0.7f, ContactFilter2D::NoFilter(), 8, {"box", "trigger", "other layer", "near"}},
        {0.7f, ContactFilter2D{}, 8, {"box", "other layer", "near"}},  // triggers only when asked
        {0.05f, ContactFilter2D::NoFilter(), 8, {}},
    };
    for (const Case& c : cases) {
        // The span hands over just the first c.room slots of the shared buffer, which is how the
        // row with room 1 limits the result.
        const int count = Physics2D::OverlapCircle({0.0f, 0.0f}, c.radius, c.filter, std::span(buffer.data(), c.room));
        EXPECT_EQ(Names(buffer, count), c.expected) << "radius " << c.radius << ", room " << c.room;
    }
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.7f, 1 << 9).size(), 1u);
}

TEST_F(OverlapCircleTest, ATurnedBoxIsMeasuredInItsOwnSpace) {
    auto* box = Add<engine::BoxCollider2D>("diamond", {0.0f, 0.0f, 0.0f}, 0);
    box->size = {2.0f, 2.0f};
    box->sceneObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});  // corners on the axes at 1.414
    std::array<Collider2D*, 1> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({1.8f, 0.0f}, 0.3f, ContactFilter2D::NoFilter(), buffer), 0);
    // The gap to the corner is 1.8 - 1.414 = 0.386, so 0.3 misses and 0.45 touches. Without the
    // turn the side would be at 1.0 and both would miss.
    EXPECT_EQ(Physics2D::OverlapCircle({1.8f, 0.0f}, 0.45f, ContactFilter2D::NoFilter(), buffer), 1);
    // A negative radius finds nothing, even with its centre inside the box.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, -1.0f, ContactFilter2D::NoFilter(), buffer), 0);
}

}  // namespace
