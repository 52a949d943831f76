/*
 * Steps UI animations frame by frame and checks what reaches the target transforms and image
 * colours. Each test fills an animation's public fields in the setup callback given to Build,
 * which wakes the component by activating its object; the test then steps frames and reads the
 * targets back. ListScaleTest and ColorWaveTest pair a helper that starts the animation with one
 * that turns scene state into indices, so expectations read as plain sequences. Two tests set the
 * time scale to zero, which leaves unscaled time as the only thing that can move their targets.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "presentation/ui_motion/color_wave_animation.h"
#include "presentation/ui_motion/fade_animation.h"
#include "presentation/ui_motion/move_animation.h"
#include "presentation/ui_motion/rotate_animation.h"
#include "presentation/ui_motion/scale_animation.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Color;
using engine::Vector3;

engine::RectTransform* Rect(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<engine::RectTransform>();
}

// Built inactive and woken once its fields are set, as a scene would.
template <typename T, typename Setup>
T* Build(Setup setup) {
    auto* object = engine::SceneObject::Create("Animation");
    object->SetActive(false);
    auto* animation = object->AddComponent<T>();
    setup(*animation);
    object->SetActive(true);
    return animation;
}

class UIAnimationTest : public test::EngineTest {};

// Which of the targets stands scaled up in each frame.
class ListScaleTest : public UIAnimationTest {
protected:
    void Play(bool loop) {
        // Filled before Build, because the setup callback runs inside it and already reads
        // rects[0] to rects[2].
        for (const char* name : {"A", "B", "C"}) rects.push_back(Rect(name));
        Build<ScaleAnimation>([&](ScaleAnimation& a) {
            // A punch comes back to the starting scale, so each pass shows.
            a.type = ScaleAnimationType::PunchScale;
            a.minScale = a.maxScale = 0.5f;
            a.vibrato = 1;
            a.duration = 0.1f;
            a.loop = loop;
            a.targets = {rects[0], rects[1], rects[2]};
        });
    }
    // The order in which the targets were seen scaled up, frame by frame,
    // counting a target again when it grows after another has.
    std::vector<int> Order(int frames) {
        std::vector<int> order;
        for (int f = 0; f < frames; ++f) {
            StepFrame();
            for (int i = 0; i < 3; ++i) {
                // The margin above 1 keeps rounding at the resting scale from counting as growth.
                // Frames showing 0, 0, 1, 1, 2 give {0, 1, 2}. Two targets scaled up together over
                // two frames would give 0, 1, 0, 1, so the expected sequences also prove that the
                // targets take turns.
                const bool growing = rects[i]->sceneObject()->transform().localScale.x > 1.01f;
                if (growing && (order.empty() || order.back() != i)) order.push_back(i);
            }
        }
        return order;
    }
    std::vector<engine::RectTransform*> rects;
};

TEST_F(ListScaleTest, WithLoopTheListStartsAgainAtTheFirstAfterTheLast) {
    Play(true);
    const std::vector<int> order = Order(40);
    // Must stop the test here, since begin() + 5 is invalid on a shorter vector. Only the first
    // five are compared because the loop may get further in 40 frames.
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(ListScaleTest, WithoutLoopItStopsAfterTheLast) {
    Play(false);
    EXPECT_EQ(Order(60), (std::vector<int>{0, 1, 2}));
    // Exact equality: a finished punch has to land on the starting scale itself, not merely near
    // it.
    for (auto* rect : rects) EXPECT_EQ(rect->sceneObject()->transform().localScale, Vector3::one());
}

TEST_F(UIAnimationTest, AMoveAnimationWaitsForItsTriggerWhenEnabled) {
    auto* rect = Rect("Moved");
    auto* move = Build<MoveAnimation>([&](MoveAnimation& m) {
        m.target = rect;
        m.localMove = true;
        m.type = MoveAnimationType::MoveX;
        m.targetPositionSingle = 10.0f;
        m.duration = 0.1f;
        m.loop = false;
    });
    // As many frames as the triggered move gets below, so a move begun by enabling would have
    // shown by now.
    StepFrames(20);
    EXPECT_EQ(rect->sceneObject()->transform().localPosition.x, 0.0f) << "enabling only found its target";
    bool completed = false;
    bool initiated = false;
    move->TriggerAnimation(false, [&] { completed = true; }, [&] { initiated = true; }, nullptr, false);
    // Checked before any frame is stepped, so the initiated callback has to run inside
    // TriggerAnimation, while completion may wait for the frames.
    EXPECT_TRUE(initiated);
    StepFrames(20);
    EXPECT_FLOAT_EQ(rect->sceneObject()->transform().localPosition.x, 10.0f);
    EXPECT_TRUE(completed);
}

TEST_F(UIAnimationTest, AFullSpinTurnsTheTargetEndlesslyOnUnscaledTime) {
    auto* rect = Rect("Spun");
    Build<RotateAnimation>([&](RotateAnimation& r) {
        r.target = rect;
        r.type = RotateAnimationType::FullSpin;
    });
    engine::Time::timeScale = 0.0f;
    StepFrames(10, 0.1);
    // The target has turned by -35 degrees, which is read back as 325.
    EXPECT_NEAR(rect->sceneObject()->transform().localRotation().eulerAngles().z, 360.0f - 35.0f, 0.5f);
}

TEST_F(UIAnimationTest, AnAlphaFadeGoesOutAndBackInItsDurationOnUnscaledTime) {
    auto* image = engine::SceneObject::Create("Faded")->AddComponent<engine::Image>();
    int completions = 0;
    auto* fade = Build<FadeAnimation>([&](FadeAnimation& f) {
        f.target = Rect("Row");
        f.imageTarget = image;
        f.duration = 1.0f;
        f.loop = false;
        f.easeType = EaseUtils::EaseType::Linear;
    });
    fade->TriggerAnimation(false, [&] { ++completions; }, nullptr, nullptr, false);
    engine::Time::timeScale = 0.0f;
    StepFrames(6, 0.1);  // the first frame starts it: 0.4 s in
    // The duration covers both directions, so fading out takes 0.5 s. At 0.4 s the linear alpha is
    // 1 - 0.4 / 0.5 = 0.2.
    EXPECT_NEAR(image->color.a, 0.2f, 0.01f) << "the first half of the duration fades it out";
    // Another 0.7 s passes the 1 s mark, so the image must be fully opaque again and completion
    // reported once.
    StepFrames(7, 0.1);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(completions, 1);
}

class ColorWaveTest : public UIAnimationTest {
protected:
    ColorWaveAnimation* Wave(bool loop, std::vector<Color> options, int entries) {
        // The images have to exist before Build, whose setup callback copies their pointers into
        // colorWaveData. Asking for more entries than options leaves some without a colour.
        for (int i = 0; i < entries; ++i) images.push_back(engine::SceneObject::Create("Image")->AddComponent<engine::Image>());
        return Build<ColorWaveAnimation>([&](ColorWaveAnimation& w) {
            w.target = Rect("Row");
            w.waveType = WaveTypes::LeftToRight;
            w.timeBetweenChanges = 1.0f;
            w.loop = loop;
            w.useExistingColors = false;
            w.colorOptions = options;
            for (auto* image : images) w.colorWaveData.push_back({image, Color::white()});
        });
    }
    // Each image's colour as the index of the option it shows.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (auto* image : images)
            for (int i = 0; i < static_cast<int>(palette.size()); ++i)
                if (image->color == palette[i]) shown.push_back(i);
        return shown;
    }

    const std::vector<Color> palette{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
    std::vector<engine::Image*> images;
};

TEST_F(ColorWaveTest, ThreeImagesLeftToRightPassTheColorsAlong) {
    Wave(false, palette, 3);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2})) << "painted at once";
    // 1.1 s passes the first change at 1 s with a little to spare, and ten more steps pass the
    // second. At each change an image takes the colour its right neighbour showed, and the last
    // takes the first one's.
    StepFrames(11, 0.1);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 0}));
    StepFrames(10, 0.1);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 0, 1}));
    // Three more seconds would bring further changes if the wave were still running.
    StepFrames(30, 0.1);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 0, 1})) << "without a loop it stops once each colour has passed";
}

TEST_F(ColorWaveTest, EntriesWithoutAColorOptionAreLeftOutWithOneWarning) {
    auto* wave = Wave(true, {palette[0], palette[1]}, 3);
    EXPECT_EQ(wave->targetImages.size(), 2u);
    EXPECT_EQ(wave->maxCount, 2);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Warning, "[ColorWaveAnimation] 1 of 3 wave entries"));
    EXPECT_EQ(images[2]->color, Color::white()) << "the third is never painted";
    // 2.5 s cover two changes of the looping wave, so the left-out image is shown to stay
    // untouched later as well as at the start.
    StepFrames(25, 0.1);
    EXPECT_EQ(images[2]->color, Color::white());
}

}  // namespace
}  // namespace lexiburst
