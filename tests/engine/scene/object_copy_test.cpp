/*
 * Copies object trees with Instantiate and checks what a copy takes over, what it starts afresh
 * and what it leaves behind. Field values, children and references are carried over, with
 * references into the tree pointed at the copy's own parts, while event listeners and live
 * particles are not. A behaviour defined here is copied only if it was declared through
 * CopiedBehaviours, which happens in initialisers at namespace scope before the tests use it. The
 * small behaviours at the top exist to make each of these rules visible.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/media/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

using engine::SceneObject;
using lexiburst::test::EngineTest;

// Counts its own hooks, so a copy shows that its life starts afresh.
class Counter : public engine::Behaviour {
public:
    int step = 1;
    int value = 0;
    // Deliberately an ordinary field. It is copied like the others, so a copy of a counter that
    // woke once shows 2 after its own Awake.
    int awakes = 0;
    engine::Event<int> changed;

    void Awake() override { ++awakes; }
    void Update() override {
        value += step;
        changed.Raise(value);
    }
};

// A behaviour of the kind that acts on the world around it and does not
// declare a copy of itself.
class Registration : public engine::Behaviour {
public:
    std::string id = "Play";
};

// Declares its copy and points at parts of its object.
class Highlight : public engine::Behaviour {
public:
    // The two references differ in where they point: inside to a child of the copied object,
    // outside to an object beyond it. Copying has to treat them differently.
    engine::Ref<engine::SceneObject> inside;
    engine::Ref<engine::SceneObject> outside;
};

// The declaration runs as the initialiser of a constant, so no test has to call it. The second
// Declare is evaluated only if the first returns true. Highlight also passes a function that
// adjusts the references of a finished copy.
[[maybe_unused]] const bool kCopiesDeclared = engine::CopiedBehaviours::Declare<Counter>() &&
                             engine::CopiedBehaviours::Declare<Highlight>(
                                 [](Highlight& copy, const engine::CopiedObjects& copies) {
                                     // Remap gives the counterpart in the copy for an object that
                                     // was copied along, and returns the same object for one that
                                     // was not. It can therefore be applied to both references
                                     // without knowing which is which.
                                     copy.inside = copies.Remap(copy.inside);
                                     copy.outside = copies.Remap(copy.outside);
                                 });

// Listens from Awake through a subscription of its own.
class Subscriber : public engine::Behaviour {
public:
    engine::Event<>* source = nullptr;
    int heard = 0;
    void Awake() override {
        // The source must be set before Awake runs, or nothing is subscribed. The handler captures
        // this, so it must not outlive the component.
        if (source) _heard = source->Add([this] { ++heard; });
    }

private:
    // Holds the handler's registration and removes it when the component goes. A copy must start
    // with an empty one and fill it in its own Awake, or two components would share one
    // registration.
    engine::Subscription _heard;
};

[[maybe_unused]] const bool kSubscriberCopied = engine::CopiedBehaviours::Declare<Subscriber>();

class SceneObjectCopyTest : public EngineTest {};

TEST_F(SceneObjectCopyTest, ACopyOwnsFreshComponentsWithTheFieldsOfTheOriginal) {
    auto* original = SceneObject::Create("Hint");
    original->layer = 5;
    original->transform().localPosition = {1, 2, 0};
    auto* counter = original->AddComponent<Counter>();
    counter->step = 10;
    int heard = 0;
    counter->changed.Add([&heard](int) { ++heard; });
    auto* child = SceneObject::Create("Arrow", original);
    child->transform().localPosition = {0, 1, 0};
    child->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
    auto* hidden = SceneObject::Create("Hidden", original);
    hidden->SetActive(false);
    // One Update adds the step of 10 to a value of 0, which gives the copy a state that differs
    // from the defaults.
    StepFrame();
    ASSERT_EQ(counter->value, 10);

    SceneObject* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Hint (Clone)");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 2, 0}));
    auto* copied = copy->GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, counter);
    EXPECT_EQ(copied->step, 10);
    EXPECT_EQ(copied->value, 10);  // the fields as they were
    EXPECT_EQ(copied->awakes, 2);  // the count copied, then its own Awake
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->GetChild(0)->name(), "Arrow");
    EXPECT_FALSE(copy->GetChild(1)->activeSelf());
    // The copied collider answers queries on its own.
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({1.0f, 3.0f}).size(), 2u);

    // Both counters raise their event in the next frame. The listener was added to the original
    // alone, so one call is expected and not two.
    heard = 0;
    StepFrame();
    EXPECT_EQ(copied->value, 20);
    EXPECT_EQ(heard, 1);  // the original's listener hears the original only
    // With the original gone, the copy must go on counting by itself, from 20 to 30.
    engine::Destroy(original);
    StepFrame();
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(copied->value, 30);
}

TEST_F(SceneObjectCopyTest, AComponentHoldingASubscriptionIsCopiedAndHearsOnlyWhatItAddsItself) {
    engine::Event<> source;
    auto* original = SceneObject::Create("Listener");
    original->SetActive(false);  // so that it wakes with its source set
    auto* subscriber = original->AddComponent<Subscriber>();
    subscriber->source = &source;
    // Activating the object runs Awake, now that the source is set.
    original->SetActive(true);
    StepFrame();
    source.Raise();
    ASSERT_EQ(subscriber->heard, 1);

    SceneObject* copy = engine::Instantiate(*original);
    auto* copied = copy->GetComponent<Subscriber>();
    ASSERT_NE(copied, nullptr) << "a subscription member does not keep the component from being copied";
    // The source pointer was copied as a plain field, so the copy's Awake added a second handler
    // to the same event.
    EXPECT_EQ(source.HandlerCount(), 2u);
    source.Raise();
    EXPECT_EQ(subscriber->heard, 2);
    EXPECT_EQ(copied->heard, 2);  // the copied count, then its own handler

    // Destroying the copy must remove its handler alone. The original then hears the third raise,
    // and one handler remains.
    engine::Destroy(copy);
    StepFrame();
    source.Raise();
    EXPECT_EQ(subscriber->heard, 3) << "the copy's going leaves the original's handler";
    EXPECT_EQ(source.HandlerCount(), 1u);
    engine::Destroy(original);
    StepFrame();
    EXPECT_FALSE(source.HasHandlers());
}

TEST_F(SceneObjectCopyTest, UnderANewParentTheCopyKeepsItsLocalOrItsWorldPlacement) {
    auto* original = SceneObject::Create("Card");
    original->transform().localPosition = {3, 0, 0};
    auto* parent = SceneObject::Create("Panel");
    parent->transform().localPosition = {10, 0, 0};

    // The local copy keeps its offset of 3 under a parent at 10 and so lands at 13. The third
    // argument asks for the world place to be kept, so the other copy stays at 3, which under this
    // parent is a local offset of -7.
    SceneObject* local = engine::Instantiate(*original, parent);
    SceneObject* world = engine::Instantiate(*original, parent, true);
    EXPECT_EQ(local->parent(), parent);
    EXPECT_EQ(local->transform().position(), (engine::Vector3{13, 0, 0}));
    EXPECT_EQ(world->transform().position(), (engine::Vector3{3, 0, 0}));

    // No frame passes between the two calls. An object marked as destroyed already counts as gone,
    // and copying it gives null instead of a copy.
    engine::Destroy(original);
    EXPECT_EQ(engine::Instantiate(*original), nullptr);
}

TEST_F(SceneObjectCopyTest, ACopiedParticleSystemHasTheSettingsButNoneOfTheParticles) {
    auto* original = SceneObject::Create("Sparks");
    auto* sparks = original->AddComponent<engine::ParticleSystem>();
    sparks->main.startLifetime = 10.0f;
    sparks->emission.rateOverTimeMultiplier = 20.0f;
    // Five steps of 0.1 give time for particles to appear, and a lifetime of 10 keeps them from
    // expiring before the copy is made.
    StepFrames(5, 0.1);
    ASSERT_GT(sparks->particleCount(), 0);
    // The copy is examined before another frame is stepped, so it has had no chance to emit
    // particles of its own.
    auto* copy = engine::Instantiate(*original)->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(copy->particleCount(), 0);
    EXPECT_FLOAT_EQ(copy->emission.rateOverTimeMultiplier, 20.0f);
}

TEST_F(SceneObjectCopyTest, AButtonIsCopiedWithItsWidgetsPointingAtTheCopyAndNoneOfItsListeners) {
    auto* canvas = engine::CreateUIObject("Menu");
    canvas->AddComponent<engine::Canvas>();
    auto* elsewhere = SceneObject::Create("Elsewhere");
    auto* original = engine::CreateUIObject("Play", canvas);
    auto* image = original->AddComponent<engine::Image>();
    image->color = engine::Color{0.2f, 0.8f, 0.2f, 1.0f};
    auto* button = original->AddComponent<engine::Button>();
    button->targetGraphic = image;
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    original->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    // Registration is never declared for copying, so it has to be missing from the copy, while the
    // components around it arrive.
    original->AddComponent<Registration>();
    auto* label = engine::CreateUIObject("Label", original);
    label->AddComponent<engine::Text>()->SetText("Level 3");
    auto* badge = SceneObject::Create("Badge", original);
    badge->SetActive(false);
    auto* highlight = original->AddComponent<Highlight>();
    // The badge belongs to the tree being copied and elsewhere does not, which covers both
    // outcomes of Remap.
    highlight->inside = badge;
    highlight->outside = elsewhere;

    SceneObject* copy = engine::Instantiate(*original, canvas);
    ASSERT_NE(copy, nullptr);
    auto* copiedButton = copy->GetComponent<engine::Button>();
    auto* copiedImage = copy->GetComponent<engine::Image>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_NE(copy->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(copiedImage->color, image->color);
    // A plain field copy would still point at the original's image, and pressing the copy would
    // then tint the wrong button.
    EXPECT_EQ(copiedButton->targetGraphic.Get(), copiedImage) << "the copy tints itself";
    EXPECT_FALSE(copiedButton->onClick.HasHandlers());
    EXPECT_FLOAT_EQ(copy->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_EQ(copy->GetComponent<Registration>(), nullptr) << "an undeclared behaviour stays behind";
    ASSERT_EQ(copy->childCount(), 2);
    auto* copiedText = copy->GetChild(0)->GetComponent<engine::Text>();
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->text, "Level 3");
    auto* copiedHighlight = copy->GetComponent<Highlight>();
    ASSERT_NE(copiedHighlight, nullptr);
    // The label was created first and the badge second, so the copied badge is child 1. Children
    // keep their order and their inactive state.
    EXPECT_EQ(copiedHighlight->inside.Get(), copy->GetChild(1));
    EXPECT_EQ(copiedHighlight->outside.Get(), elsewhere);
    EXPECT_EQ(highlight->inside.Get(), badge) << "the original keeps its own";
    // Leaving Registration behind must not log a warning.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);

    copiedButton->onClick.Raise();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SceneObjectCopyTest, ARectangleKeepingItsPlaceInTheWorldKeepsItsSizeUnderAnotherParent) {
    auto* canvas = engine::CreateUIObject("Menu");
    canvas->AddComponent<engine::Canvas>();
    auto* bar = engine::CreateUIObject("Tabs", canvas);
    auto* barRect = bar->GetComponent<engine::RectTransform>();
    barRect->SetSizeDelta({900, 200});
    barRect->SetAnchoredPosition({0, -700});
    // A tab stretched over the bar's right third, inset.
    auto* tab = engine::CreateUIObject("Tab", bar);
    auto* tabRect = tab->GetComponent<engine::RectTransform>();
    // The bar is 900 by 200, so its right third is 300 wide, and the inset of 12 on each side
    // leaves a tab of 276 by 176. With the same anchors and offsets under the 1080 by 1920 overlay
    // it would grow to 336 by 1896, so keeping its place means working out new values.
    tabRect->SetAnchors({2.0f / 3.0f, 0.0f}, {1.0f, 1.0f});
    tabRect->SetOffsetMin({12, 12});
    tabRect->SetOffsetMax({-12, -12});
    auto* overlay = engine::CreateUIObject("Overlay", canvas);
    overlay->GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});

    SceneObject* copy = engine::Instantiate(*tab, overlay, true);
    const auto expected = tabRect->GetWorldCorners();
    const auto corners = copy->GetComponent<engine::RectTransform>()->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        // The corners pass through float arithmetic under two different parents, so they are
        // compared with a small tolerance rather than for equality.
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
}

}  // namespace
