#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::SceneObject;
using engine::Tweens;
using engine::Vector2;
using lexiburst::test::EngineTest;

class TweenTargetsTest : public EngineTest {};

// Each target property reaches its end, and the tween is linked to its
// object: destroying the object stops it without completing.
TEST_F(TweenTargetsTest, EveryTargetReachesItsEndAndDiesWithItsObject) {
    struct Case {
        std::string name;
        std::function<engine::TweenPtr(SceneObject&)> start;
        std::function<float(SceneObject&)> read;  // one number that shows the end
        float end;
    };
    const std::vector<Case> cases{
        {"OrthoSize", [](SceneObject& o) { return Tweens::OrthoSize(*o.AddComponent<engine::Camera>(), 8, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Camera>()->orthographicSize; }, 8},
        {"Size", [](SceneObject& o) { return Tweens::Size(*o.AddComponent<engine::RectTransform>(), {40, 60}, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::RectTransform>()->sizeDelta().y; }, 60},
        {"AnchorMove",
         [](SceneObject& o) { return Tweens::AnchorMove(*o.AddComponent<engine::RectTransform>(), {7, 3}, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::RectTransform>()->anchoredPosition().x; }, 7},
        {"FillAmount", [](SceneObject& o) { return Tweens::FillAmount(*o.AddComponent<engine::Image>(), 0.25f, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Image>()->fillAmount(); }, 0.25f},
        {"FadeText", [](SceneObject& o) { return Tweens::Fade(*o.AddComponent<engine::Text>(), 0.5f, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Text>()->color.a; }, 0.5f},
        {"ColourText",
         [](SceneObject& o) { return Tweens::Color(*o.AddComponent<engine::Text>(), {0, 0.5f, 0, 1}, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Text>()->color.g; }, 0.5f},
        {"FadeCanvasGroup",
         [](SceneObject& o) { return Tweens::Fade(*o.AddComponent<engine::CanvasGroup>(), 0.0f, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha; }, 0},
        {"LocalRotate", [](SceneObject& o) { return Tweens::LocalRotate(o.transform(), {0, 0, 30}, 1); },
         [](SceneObject& o) { return o.transform().localEulerAngles().z; }, 30},
        {"LocalRotateQuaternion",
         [](SceneObject& o) {
             return Tweens::LocalRotateQuaternion(o.transform(), engine::Quaternion::Euler(0, 0, 60), 1);
         },
         [](SceneObject& o) { return o.transform().localEulerAngles().z; }, 60},
        {"PunchRotation",
         [](SceneObject& o) {
             engine::PunchSettings punch;
             punch.punch = {0, 0, 20};
             return Tweens::PunchRotation(o.transform(), 1, punch);
         },
         [](SceneObject& o) { return o.transform().localEulerAngles().z; }, 0},
        {"PunchAnchor",
         [](SceneObject& o) {
             engine::PunchSettings punch;
             punch.punch = {25, 0, 0};
             return Tweens::PunchAnchor(*o.AddComponent<engine::RectTransform>(), 1, punch);
         },
         [](SceneObject& o) { return o.GetComponent<engine::RectTransform>()->anchoredPosition().x; }, 0},
        {"ShakePosition",
         [](SceneObject& o) { return Tweens::ShakePosition(o.transform(), 1, engine::ShakeSettings{}); },
         [](SceneObject& o) { return o.transform().localPosition.x; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = SceneObject::Create(c.name);
        engine::TweenPtr tween = c.start(*object);
        StepFrames(11, 0.1);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_NEAR(c.read(*object), c.end, 1e-4f);

        auto* doomed = SceneObject::Create(c.name + " doomed");
        engine::TweenPtr killed = c.start(*doomed);
        bool completed = false;
        killed->OnComplete([&] { completed = true; });
        StepFrame(0.1);
        engine::Destroy(doomed);
        StepFrames(11, 0.1);
        EXPECT_FALSE(killed->IsActive());
        EXPECT_FALSE(completed);
    }
}

TEST_F(TweenTargetsTest, AVirtualNumberIsHandedToItsCallback) {
    std::vector<float> seen;
    Tweens::Virtual(10, 20, 1, [&](float v) { seen.push_back(v); });
    StepFrames(4, 0.5);
    EXPECT_EQ(seen, (std::vector<float>{15, 20}));
}

}  // namespace
