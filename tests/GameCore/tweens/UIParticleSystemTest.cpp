#include "GameCore/tweens/UIParticleSystem.h"

#include "RuntimeFixture.h"
#include "engine/media/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using GameCore::UIParticleSystem;

namespace {

class Particles : public Testing::RuntimeFixture {
protected:
    // An emitter built inactive, so that a test sets its fields before it wakes up.
    UIParticleSystem* MakeEmitter() {
        emitterEntity = Entity::CreateWith<RectTransform>("Sparks");
        emitterEntity->SetActive(false);
        auto* emitter = emitterEntity->AddComponent<UIParticleSystem>();
        emitter->Particle = Sprite::Create(nullptr, Rect(0, 0, 8, 8), "Spark");
        return emitter;
    }
    static int Flying(const UIParticleSystem& emitter) {
        int flying = 0;
        for (const Ref<Image>& particle : emitter.ParticlePool())
            if (particle && particle->entity().activeSelf()) ++flying;
        return flying;
    }

    Entity* emitterEntity = nullptr;
};

TEST_F(Particles, BuildsItsPoolAndEmitsTenASecondFromAwake) {
    UIParticleSystem* emitter = MakeEmitter();
    emitter->EmissionAngle = 0;
    emitter->Gravity = 0;
    emitterEntity->SetActive(true);
    EXPECT_TRUE(emitter->IsPlaying());

    ASSERT_EQ(emitter->ParticlePool().size(), 56u);
    ASSERT_EQ(emitterEntity->childCount(), 56u);
    for (size_t k = 0; k < 56; ++k) {
        Entity& particle = emitterEntity->childAt(k);
        EXPECT_EQ(particle.name(), "Particle_" + std::to_string(k));
        EXPECT_FALSE(particle.activeSelf());
        EXPECT_EQ(particle.GetComponent<Image>()->sprite(), emitter->Particle.get());
        EXPECT_NE(dynamic_cast<RectTransform*>(&particle.transform()), nullptr);
    }

    Step(1, 0.1f);
    EXPECT_EQ(Flying(*emitter), 1);
    // The pool is used from its end, the first slot after the pointer moved once. A particle starts
    // at the origin and moves from the next frame on: straight up, 5 units a frame, full size.
    const Ref<Image> first = emitter->ParticlePool()[54];
    EXPECT_TRUE(first->entity().activeSelf());
    EXPECT_EQ(first->transform().localPosition(), Vector3::zero());
    Step(1, 0.1f);
    EXPECT_NEAR(first->transform().localPosition().y, 5, 1e-4f);
    EXPECT_NEAR(first->transform().localScale().x, 1, 1e-5f);
    Step(8, 0.1f);
    EXPECT_EQ(Flying(*emitter), 10);
    // One long frame emits every interval it holds.
    Step(1, 0.3f);
    EXPECT_EQ(Flying(*emitter), 13);
    EXPECT_NEAR(emitter->Playtime(), 1.3f, 1e-4f);
}

TEST_F(Particles, SkipsBusySlotsWithoutGrowingThePool) {
    UIParticleSystem* emitter = MakeEmitter();
    emitter->Lifetime = 0.2f; // a pool of 1 + 0.2 x 10 x 1.1 = 3
    emitter->_useRandomLifeTime = true;
    emitter->_lifeTimeBetween = Vector2(10, 10); // yet every flight lasts far longer
    emitterEntity->SetActive(true);
    Step(10, 0.1f);
    EXPECT_EQ(emitter->ParticlePool().size(), 3u);
    EXPECT_EQ(emitterEntity->childCount(), 3u);
    EXPECT_EQ(Flying(*emitter), 3);
}

TEST_F(Particles, StopsEmittingAtItsDurationWhileTheLastFlightsFinish) {
    UIParticleSystem* emitter = MakeEmitter();
    emitter->Looping = false;
    emitter->Duration = 0.5f;
    emitter->Lifetime = 0.3f;
    emitterEntity->SetActive(true);
    Step(5, 0.1f);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(Flying(*emitter), 3); // emitted at 0.3, 0.4 and 0.5 s
    Step(2, 0.1f);
    EXPECT_EQ(Flying(*emitter), 1); // draining
    Step(1, 0.1f);
    EXPECT_EQ(Flying(*emitter), 0);
    Step(5, 0.1f);
    EXPECT_EQ(Flying(*emitter), 0);
}

TEST_F(Particles, DisablingTearsDownAndResetLeavesNoStrayParticle) {
    UIParticleSystem* emitter = MakeEmitter();
    emitterEntity->SetActive(true);
    Step(5, 0.1f);
    const Ref<Image> flying = emitter->ParticlePool()[54];
    ASSERT_TRUE(flying->entity().activeSelf());

    emitter->Reset();
    EXPECT_FALSE(flying); // the old particle is gone, its flight with it
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitter->ParticlePoolPointer(), 0);
    ASSERT_EQ(emitter->ParticlePool().size(), 56u);
    EXPECT_EQ(emitterEntity->childCount(), 56u);
    Step(3, 0.1f);
    EXPECT_EQ(Flying(*emitter), 0);

    emitter->Play();
    Step(3, 0.1f);
    EXPECT_EQ(Flying(*emitter), 3);
    emitterEntity->SetActive(false);
    EXPECT_TRUE(emitter->ParticlePool().empty());
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitterEntity->childCount(), 0u);

    // A later enable builds a new pool and stays idle until asked to play.
    emitterEntity->SetActive(true);
    EXPECT_EQ(emitter->ParticlePool().size(), 56u);
    Step(3, 0.1f);
    EXPECT_EQ(Flying(*emitter), 0);
}

} // namespace
