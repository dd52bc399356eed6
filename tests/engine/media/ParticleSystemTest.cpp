/*
 * Drives a particle system through play, stop, looping and deactivation in fixed time steps, so
 * that its clock can be predicted.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Entity.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ParticleSystemTest = Testing::RuntimeFixture;

TEST_F(ParticleSystemTest, PlaysUntilStoppedOrItsDurationEnds) {
    auto* particles = Entity::Create("Sparks")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(particles->isPlaying()); // plays on awake
    particles->Stop();
    EXPECT_TRUE(particles->isStopped());

    particles->SetLoop(false);
    particles->SetDuration(1);
    particles->Play();
    // 3 x 0.25 s = 0.75 s is still short of the duration of 1 s; the fourth step reaches it.
    Step(3, 0.25f);
    EXPECT_TRUE(particles->isPlaying());
    Step(1, 0.25f);
    EXPECT_FALSE(particles->isPlaying());

    particles->SetLoop(true);
    particles->Play();
    // 10 steps make 2.5 s, which wraps at the duration of 1 s to 0.5.
    Step(10, 0.25f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(particles->time(), 0.5f);

    particles->shape().radius = 2.5f;
    EXPECT_FLOAT_EQ(particles->shape().radius, 2.5f);

    particles->entity().SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(log().Contains("Can not play"));
}

} // namespace
} // namespace Engine
