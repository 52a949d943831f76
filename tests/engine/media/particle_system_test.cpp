/*
 * Checks particle simulation against numbers worked out by hand: emission counts, motion,
 * lifetimes, curves and the shapes that particles start from. Most tests set up a system's
 * modules, step the manual clock and read the particles back, while the shape tests call the
 * sampling function directly with a fixed random seed. Long lifetimes, zero speeds and point
 * shapes are used to hold still whatever a test isn't measuring. Settings are made before the
 * first frame or emission, because particles take their start values when they are born.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;
using lexiburst::test::EngineTest;

class ParticleSystemTest : public EngineTest {
protected:
    // A one-second effect that plays when asked, with a burst at its start.
    ParticleSystem* MakeBurst(int count, float lifetime, std::uint32_t seed) {
        // The object is configured before any frame is stepped, so clearing playOnAwake here is
        // early enough to keep the system idle until Play.
        auto* system = engine::SceneObject::Create("burst")->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 1.0f;
        system->main.startLifetime = lifetime;
        system->main.startSpeed = ParticleSystem::MinMaxCurve::Between(1.0f, 3.0f);
        system->shape.shapeType = engine::ParticleSystemShapeType::Circle;
        // With no steady emission the burst is the only source, so the particle count equals the
        // count passed in.
        system->emission.rateOverTimeMultiplier = 0.0f;
        system->emission.bursts = {{0.0f, count}};
        // The fixed seed is used only while automatic seeding is off; otherwise two runs could not
        // be compared.
        system->useAutoRandomSeed = false;
        system->randomSeed = seed;
        return system;
    }

    // Gives world positions in storage order, so comparing two results compares the particles
    // index by index.
    static std::vector<Vector3> Positions(const ParticleSystem& system) {
        std::vector<Vector3> at;
        for (const auto& p : system.particles()) at.push_back(system.WorldPosition(p));
        return at;
    }
};

TEST_F(ParticleSystemTest, ASeededBurstFliesTheSameWayEveryRunAndEndsWithItsLifetime) {
    std::vector<std::vector<Vector3>> runs;
    for (int run = 0; run < 2; ++run) {
        auto* system = MakeBurst(20, 0.5f, 1234);
        system->Play();
        // At 0.3 s all particles are still inside their 0.5 s lifetime, so the full burst can be
        // recorded.
        StepFrames(3, 0.1);
        ASSERT_EQ(system->particleCount(), 20);
        runs.push_back(Positions(*system));
        StepFrames(2, 0.1);  // 0.5 s: every particle has lived its lifetime
        EXPECT_EQ(system->particleCount(), 0);
        StepFrames(6, 0.1);  // and the duration is over
        EXPECT_FALSE(system->IsAlive());
        // The first system is removed and a frame stepped before the next run, so each run starts
        // with a new object.
        engine::Destroy(system->sceneObject());
        StepFrame();
    }
    // Exact equality holds because both runs share the seed and the same step lengths; a different
    // step could round differently.
    EXPECT_EQ(runs[0], runs[1]);
    // The particles really spread out rather than sitting on one point.
    EXPECT_NE(runs[0].front(), runs[0].back());

    // A different seed must change the flight, which shows that the seed really feeds the speeds
    // and directions.
    auto* other = MakeBurst(20, 0.5f, 99);
    other->Play();
    StepFrames(3, 0.1);
    EXPECT_NE(Positions(*other), runs[0]);
}

TEST_F(ParticleSystemTest, EmissionOverTimeFollowsTheManualClock) {
    struct Case {
        float rate;
        double dt;
        int frames;
        int expected;
    };
    // Fractions of a particle carry over between frames. At rate 10 a 0.05 s frame is worth half a
    // particle, so seven frames make 3.5 and 3 are out; at rate 30 sixty frames of 1/60 s add up
    // to 30, though none of them is worth a whole particle.
    for (const Case c : {Case{10.0f, 0.1, 10, 10}, Case{10.0f, 0.05, 7, 3}, Case{30.0f, 1.0 / 60.0, 60, 30},
                         Case{0.0f, 0.1, 10, 0}}) {
        auto* system = engine::SceneObject::Create("rate")->AddComponent<ParticleSystem>();
        // Nothing dies within the test, so the live count equals the number emitted.
        system->main.startLifetime = 100.0f;
        system->emission.rateOverTimeMultiplier = c.rate;
        StepFrames(c.frames, c.dt);
        EXPECT_EQ(system->particleCount(), c.expected) << "rate " << c.rate << " for " << c.frames << " frames of " << c.dt;
        engine::Destroy(system->sceneObject());
    }
}

TEST_F(ParticleSystemTest, ParticlesNeverExceedTheCapAndNeverReallocateOnceWarm) {
    auto* system = engine::SceneObject::Create("cap")->AddComponent<ParticleSystem>();
    system->main.maxParticles = 50;
    system->main.startLifetime = 100.0f;
    system->emission.rateOverTimeMultiplier = 1000.0f;
    // One short frame, worth 1000 × 0.01 = 10 particles, is enough to warm the storage. The
    // address is taken while the system is still below its cap, so the later comparison covers the
    // growth to 50.
    StepFrame(0.01);
    const engine::Particle* storage = system->particles().data();
    // A further second at this rate would bring 1000 particles, far past the cap of 50; the
    // surplus is dropped.
    StepFrames(10, 0.1);
    EXPECT_EQ(system->particleCount(), 50);
    EXPECT_EQ(system->particles().data(), storage);
    // A separate system still has the default cap, so the setting above belongs to one instance.
    EXPECT_EQ(ParticleSystem().main.maxParticles, 1000);
}

TEST_F(ParticleSystemTest, BurstsRepeatAndLoopingRestartsThem) {
    auto* system = engine::SceneObject::Create("cycles")->AddComponent<ParticleSystem>();
    system->main.duration = 1.0f;
    system->main.startLifetime = 100.0f;
    system->emission.rateOverTimeMultiplier = 0.0f;
    // The burst reads as time 0, 2 particles, 3 cycles, 0.25 s apart, which gives 2 × 3 = 6 in
    // each pass through the duration.
    system->emission.bursts = {{0.0f, 2, 3, 0.25f}};
    StepFrames(3, 0.25);  // cycles at 0, 0.25 and 0.5
    EXPECT_EQ(system->particleCount(), 6);
    StepFrame(0.25);  // at 1 s the second loop starts over
    EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, GravityPullsByTheWorldSettingTimesTheModifier) {
    // Gravity is a static setting shared by the whole 2D world, not a field of the system. Scaled
    // by the 0.5 modifier it accelerates the particle by -5 units per second squared.
    engine::Physics2D::gravity = {0.0f, -10.0f};
    auto* system = engine::SceneObject::Create("fall")->AddComponent<ParticleSystem>();
    system->main.startSpeed = 0.0f;
    system->main.gravityModifier = 0.5f;
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->shape.shapeType = engine::ParticleSystemShapeType::Point;
    system->emission.rateOverTimeMultiplier = 0.0f;
    // Emit adds particles directly, so it works even with the emission rate at zero.
    system->Emit(1);
    StepFrames(10, 0.1);
    ASSERT_EQ(system->particleCount(), 1);
    const engine::Particle& p = system->particles()[0];
    // After 1 s the speed is -10 × 0.5 × 1 = -5. The exact fall would be 2.5 units, but stepping
    // in tenths lands a little to one side of that, so the position is only held to a loose bound.
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
    EXPECT_LT(p.position.y, -2.0f);
    EXPECT_FLOAT_EQ(p.position.x, 0.0f);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheirObjectWorldOnesStayBehind) {
    // The particle is emitted while the object is at the origin and the object is moved
    // afterwards. That order is what separates the two spaces: the local particle is carried to x
    // = 3, the world one stays at 0.
    auto make = [](engine::ParticleSystemSimulationSpace space) {
        auto* system = engine::SceneObject::Create("space")->AddComponent<ParticleSystem>();
        system->main.startSpeed = 0.0f;
        system->main.simulationSpace = space;
        system->shape.shapeType = engine::ParticleSystemShapeType::Point;
        system->emission.rateOverTimeMultiplier = 0.0f;
        system->Emit(1);
        system->sceneObject()->transform().localPosition = {3.0f, 0.0f, 0.0f};
        return system;
    };
    auto* local = make(engine::ParticleSystemSimulationSpace::Local);
    auto* world = make(engine::ParticleSystemSimulationSpace::World);
    StepFrame();
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), (Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ParticleSystemTest, StopClearAndDestroyEndTheEffect) {
    auto* system = engine::SceneObject::Create("fx")->AddComponent<ParticleSystem>();
    system->main.startLifetime = 1.0f;
    StepFrames(5, 0.1);
    ASSERT_GT(system->particleCount(), 0);

    system->Stop();  // emitting ends, the particles fly out their lives
    const int flying = system->particleCount();
    // The oldest particle is at most about 0.6 s old here, under its 1 s lifetime, so the count
    // can only stay equal if Stop neither kills nor adds particles.
    StepFrame(0.1);
    EXPECT_EQ(system->particleCount(), flying);
    EXPECT_TRUE(system->IsAlive());
    // Together with the step before, 1.1 s have passed since Stop, longer than any particle can
    // live.
    StepFrames(10, 0.1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());

    system->Play();
    StepFrames(3, 0.1);
    // Clear removes the particles but leaves emission running, unlike the clearing Stop below,
    // which ends both.
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting());
    StepFrames(3, 0.1);
    system->Stop(true, ParticleSystem::StopBehaviour::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    StepFrames(3, 0.1);
    // Destroying the object ends the effect at once: the checks that follow run without another
    // frame.
    engine::Destroy(system->sceneObject());
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OverLifetimeSettingsScaleTheStartValues) {
    auto* system = engine::SceneObject::Create("fade")->AddComponent<ParticleSystem>();
    system->main.startSize = 2.0f;
    system->main.startSpeed = 0.0f;
    // Start and lifetime colours multiply channel by channel: (1, 0.5, 0, 1) × (1, 1, 1, 0.5)
    // gives (1, 0.5, 0, 0.5).
    system->main.startColor = ParticleSystem::MinMaxGradient::Constant({1.0f, 0.5f, 0.0f, 1.0f});
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = 0.5f;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = ParticleSystem::MinMaxGradient::Constant({1.0f, 1.0f, 1.0f, 0.5f});
    system->velocityOverLifetime.enabled = true;
    // With a start speed of zero this is the only motion, so 0.5 s moves the particle 2 × 0.5 = 1
    // unit along x.
    system->velocityOverLifetime.x = 2.0f;
    system->emission.rateOverTimeMultiplier = 0.0f;
    system->shape.shapeType = engine::ParticleSystemShapeType::Point;
    system->Emit(1);
    StepFrame(0.5);
    const engine::Particle& p = system->particles()[0];
    // The start size of 2 times the lifetime factor 0.5; the factor scales the start value and
    // doesn't replace it.
    EXPECT_FLOAT_EQ(p.size, 1.0f);
    EXPECT_EQ(p.color, (engine::Color{1.0f, 0.5f, 0.0f, 0.5f}));
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, CurvesAndGradientsFollowTheParticlesLifeAndTheDuration) {
    auto* system = engine::SceneObject::Create("curves")->AddComponent<ParticleSystem>();
    system->main.duration = 2.0f;
    system->main.startLifetime = 1.0f;
    system->main.startSpeed = 0.0f;
    // A start curve is read at the system's progress through its duration, not at the particle's
    // age. This one rises from 1 to 3, so a particle born at 0 s starts at size 1 and one born at
    // 1 s of 2 s starts at 2.
    system->main.startSize = ParticleSystem::MinMaxCurve::FromCurve(engine::AnimationCurve::Linear(0, 1, 1, 3));
    engine::Gradient fade;
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = ParticleSystem::MinMaxGradient::FromGradient(fade);
    system->sizeOverLifetime.enabled = true;
    // The second argument multiplies the curve, so the factor falls from 2 to 0 over the
    // particle's life and is 1 at half of it.
    system->sizeOverLifetime.size = ParticleSystem::MinMaxCurve::FromCurve(engine::AnimationCurve::Linear(0, 1, 1, 0), 2.0f);
    system->shape.shapeType = engine::ParticleSystemShapeType::Point;
    system->emission.rateOverTimeMultiplier = 0.0f;
    system->emission.bursts = {{0.0f, 1}, {1.0f, 1}};
    // A frame of zero length releases the burst without ageing it, so the next 0.5 s step lands
    // exactly on half its life.
    StepFrame(0.0);  // the first burst, at the start of the duration
    StepFrame(0.5);  // half its life
    ASSERT_EQ(system->particleCount(), 1);
    const engine::Particle& first = system->particles()[0];
    EXPECT_FLOAT_EQ(first.startSize, 1.0f);
    EXPECT_NEAR(first.size, 1.0f, 1e-4f);  // 1 × (2 × 0.5)
    EXPECT_NEAR(first.color.a, 0.5f, 1e-4f);
    // The first particle reaches its 1 s lifetime in the same step that brings the second, so the
    // count stays 1 but slot 0 now holds a new particle. It is therefore read again by index, not
    // through the earlier reference.
    StepFrame(0.5);  // the second burst, half way through the duration
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(system->particles()[0].startSize, 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, EveryShapeStartsParticlesInsideItself) {
    using engine::ParticleSystemShapeType;
    engine::RandomGenerator random(5);
    auto mesh = std::make_shared<engine::ParticleShapeMesh>();
    // The triangle has its right angle at the origin and legs of 2, so a point is inside when x
    // and y are not negative and x + y is at most 2.
    mesh->vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    mesh->triangles = {0, 1, 2};
    for (const auto type : {ParticleSystemShapeType::Point, ParticleSystemShapeType::Circle, ParticleSystemShapeType::Cone,
                            ParticleSystemShapeType::Box, ParticleSystemShapeType::Edge,
                            ParticleSystemShapeType::Mesh}) {
        engine::ParticleShapeModule shape;
        shape.shapeType = type;
        shape.radius = 1.0f;
        shape.mesh = mesh;
        for (int i = 0; i < 200; ++i) {
            const auto s = engine::SampleParticleShape(shape, random);
            // Directions have unit length for every shape, so a particle's speed depends on its
            // start speed alone. The small margins here and below absorb float rounding.
            EXPECT_NEAR(s.direction.magnitude(), 1.0f, 1e-4f);
            switch (type) {
                case ParticleSystemShapeType::Point: EXPECT_EQ(s.position, Vector3{}); break;
                case ParticleSystemShapeType::Circle: EXPECT_LE(s.position.magnitude(), 1.0001f); break;
                case ParticleSystemShapeType::Cone:
                    EXPECT_GT(s.direction.y, 0.0f);
                    EXPECT_LE(std::abs(s.position.x), 1.0001f);
                    break;
                case ParticleSystemShapeType::Box:
                    // No box size is set, so the default applies: one unit wide and centred, which
                    // is 0.5 to each side.
                    EXPECT_LE(std::abs(s.position.x), 0.5f);
                    EXPECT_LE(std::abs(s.position.y), 0.5f);
                    break;
                case ParticleSystemShapeType::Edge: EXPECT_EQ(s.position.y, 0.0f); break;
                case ParticleSystemShapeType::Mesh:
                    EXPECT_GE(s.position.x, 0.0f);
                    EXPECT_GE(s.position.y, 0.0f);
                    EXPECT_LE(s.position.x + s.position.y, 2.0001f);
                    break;
                default: break;
            }
        }
    }
}

TEST_F(ParticleSystemTest, ASpriteShapeEmitsWhereThePictureIsOpaque) {
    // A 4 x 4 picture opaque only in its right half, one unit wide.
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // Every pixel is white and only alpha differs, so the samples can only be steered by opacity.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(x >= 2 ? 255 : 0)});
    engine::ParticleShapeModule shape;
    shape.shapeType = engine::ParticleSystemShapeType::Sprite;
    // Four pixels at 4 per unit span one unit, and the centred pivot puts that at -0.5 to 0.5. The
    // opaque columns 2 and 3 therefore cover x from 0 to 0.5.
    shape.sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f);
    engine::RandomGenerator random(11);
    for (int i = 0; i < 200; ++i) {
        const auto s = engine::SampleParticleShape(shape, random);
        EXPECT_GE(s.position.x, 0.0f);
        EXPECT_LE(s.position.x, 0.5f);
        EXPECT_LE(std::abs(s.position.y), 0.5f);
    }
}

}  // namespace
