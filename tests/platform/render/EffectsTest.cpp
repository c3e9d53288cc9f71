/*
 * Checks how trails and particles live on game time. Each test adds one component to an object in
 * a fixture's scene, sets its public strip or particle settings, and runs frames to see points or
 * particles appear, age and go. The fixture runs 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(TrailRenderer, PointsAgeWithGameTimeAndFadeOut) {
    test::SceneFixture fx;
    TrailRenderer* trail = nullptr;
    fx.Load([&](Scene& s) { trail = s.CreateObject("skid")->AddComponent<TrailRenderer>(); });
    trail->strip.lifetime = 0.5f;
    trail->strip.AddPoint({0, 0, 0});
    trail->strip.AddPoint({0, 0, 1});
    fx.Frames(15);  // a quarter second
    ASSERT_EQ(trail->strip.PointCount(), 2u);
    EXPECT_NEAR(trail->strip.Points().front().age, 0.25f, 1e-3f);
    fx.engine.time.timeScale = 0;  // paused: nothing ages
    fx.Frames(60);
    EXPECT_EQ(trail->strip.PointCount(), 2u);
    fx.engine.time.timeScale = 1;
    // Twenty frames add a third of a second to the quarter already aged: 0.58 s is past the 0.5 s
    // lifetime.
    fx.Frames(20);
    EXPECT_EQ(trail->strip.PointCount(), 0u);
}

TEST(ParticleEmitter, EmitsAtItsObjectWhileOnAndClearsWhenHidden) {
    test::SceneFixture fx;
    ParticleEmitter* smoke = nullptr;
    fx.Load([&](Scene& s) {
        auto* o = s.CreateObject("smoke");
        o->transform.position = {10, 0, -4};
        smoke = o->AddComponent<ParticleEmitter>();
    });
    smoke->particles.settings.emissionRate = 60;
    smoke->particles.settings.positionJitter = 0;
    fx.Frames(10);
    EXPECT_EQ(smoke->particles.Count(), 0u);  // not emitting yet
    smoke->particles.emitting = true;
    fx.Frames(30);
    // Sixty a second for half a second makes about 30, and the bound of 25 leaves some slack.
    ASSERT_GE(smoke->particles.Count(), 25u);
    const auto& newest = smoke->particles.Particles().back();
    EXPECT_NEAR(newest.position.x, 10, 0.1f);
    EXPECT_NEAR(newest.position.z, -4, 0.1f);
    // The front particle is the oldest, so it has grown past its starting size.
    EXPECT_GT(smoke->particles.SizeOf(smoke->particles.Particles().front()),
              smoke->particles.settings.startSize);
    smoke->gameObject().SetActive(false);
    EXPECT_EQ(smoke->particles.Count(), 0u);
}

}  // namespace
}  // namespace bd
