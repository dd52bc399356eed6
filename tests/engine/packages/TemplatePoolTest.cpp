/*
 * Covers the life of pooled clones: spawned from a template, returned, and handed out again with a
 * new pose and parent. It also covers the two irregular cases, an entity the pool did not create
 * and a clone destroyed while it waits in the pool.
 */
#include "engine/packages/TemplatePool.h"

#include "engine/core/Transform.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using TemplatePoolTest = Testing::RuntimeFixture;

TEST_F(TemplatePoolTest, DespawnedClonesAreReusedAtTheNewPose) {
    Entity* templateEntity = Entity::Create("Gift");
    // The template is inactive, yet the clones taken from it must come out active.
    templateEntity->SetActive(false);
    Entity* parent = Entity::Create("Parent");

    Entity* first = TemplatePool::Spawn(*templateEntity, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->name(), "Gift(Clone)");
    EXPECT_EQ(first->transform().position(), Vector3(1, 2, 3));
    Entity* second = TemplatePool::Spawn(*templateEntity, {0, 0, 0});
    EXPECT_NE(second, first);

    TemplatePool::Despawn(*first);
    EXPECT_FALSE(first->activeSelf()); // at once
    TemplatePool::Despawn(*first);     // a second return is ignored: it is handed out once
    auto& pool = runtime().System<TemplatePool>();
    // A count of 2 here would let two later spawns share one entity.
    EXPECT_EQ(pool.FreeCount(*templateEntity), 1);

    Entity* reused = TemplatePool::Spawn(*templateEntity, {5, 0, 5}, Quaternion::Euler(0, 90, 0), parent);
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform().parent(), &parent->transform());
    EXPECT_NEAR(Vector3::Distance(reused->transform().position(), {5, 0, 5}), 0, 1e-5f);
    EXPECT_EQ(pool.FreeCount(*templateEntity), 0);
    // The free list is empty again, so a further spawn has to make another clone while the first
    // is in use.
    EXPECT_NE(TemplatePool::Spawn(*templateEntity, {}), first);
}

TEST_F(TemplatePoolTest, ForeignEntitiesAreDestroyedAndDestroyedClonesForgotten) {
    Entity* templateEntity = Entity::Create("Deer");
    Entity* stranger = Entity::Create("Stranger");
    // The reference lets the test ask whether the entity is gone without touching a dangling
    // pointer.
    Ref<Entity> strangerRef(stranger);
    TemplatePool::Despawn(*stranger);
    Step();
    EXPECT_FALSE(strangerRef);
    ASSERT_FALSE(log().Messages().empty());
    EXPECT_NE(log().Messages().back().find("was not spawned by the pool"), std::string::npos);

    Entity* clone = TemplatePool::Spawn(*templateEntity, {});
    TemplatePool::Despawn(*clone);
    // The clone dies while it is on the free list. The next spawn must not hand out the dead
    // entity.
    DestroyImmediate(clone);
    Entity* fresh = TemplatePool::Spawn(*templateEntity, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

} // namespace
} // namespace Engine
