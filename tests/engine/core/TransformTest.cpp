/*
 * Checks the arithmetic of transforms and the links between transforms, entities and parents. The
 * first tests compare poses with values worked out by hand, through nesting, reparenting and
 * rotation. The others change a tree by creating, moving, cloning, loading and destroying, and
 * after a change walk it with ExpectLinks, which compares each stored link with the entity
 * hierarchy.
 */
#include "engine/core/Transform.h"

#include "RuntimeFixture.h"
#include "engine/packages/Outline.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class TransformTest : public RuntimeFixture {};

// Compares with a tolerance, since rotations leave small rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Entity* parent = Entity::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    Entity* child = Entity::Create("child", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    // Turning 90 degrees about y takes forward to right; scale 2 doubles the offset.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    // Setting a world position is undone through the parent: (10, 5, 0) less (10, 0, 0) is (0, 5,
    // 0), the turn about y leaves that alone, and scale 2 halves it to 2.5.
    child->transform().SetPosition({10, 5, 0});
    ExpectNear(child->transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Entity* a = Entity::Create("a");
    a->transform().SetPosition({5, 0, 0});
    Entity* b = Entity::Create("b");
    b->transform().SetPosition({1, 2, 3});
    // With true the world position stays and the local one is worked out anew: 1 - 5 = -4 in x.
    b->SetParent(a, true);
    ExpectNear(b->transform().position(), {1, 2, 3});
    ExpectNear(b->transform().localPosition(), {-4, 2, 3});
    Entity* c = Entity::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local position stays, so the world position becomes 5 + 1 = 6 in x.
    c->SetParent(a, false);
    ExpectNear(c->transform().position(), {6, 0, 0});
    // B was attached first and has index 0.
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(&a->childAt(0), c);
    // C is already a child of A at this point.
    a->SetParent(c); // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log().Contains("cannot become a child"));
}

TEST_F(TransformTest, LookAtAndRotateInSelfOrWorldSpace) {
    Entity* e = Entity::Create("e");
    e->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(e->transform().forward(), {0, 0, -1});
    e->transform().SetRotation(Quaternion::identity());
    e->transform().Rotate({0, 90, 0});
    ExpectNear(e->transform().forward(), {1, 0, 0});
    e->transform().Rotate({90, 0, 0}, Space::World);
    // Turning about world x takes the right-pointing forward... nowhere: it lies on the axis.
    ExpectNear(e->transform().forward(), {1, 0, 0});
    // Up does not lie on the x axis, so the same turn carries it from y to z.
    ExpectNear(e->transform().up(), {0, 0, 1});
}

// Every link per-frame code takes instead of going through the entity: a component's transform and a
// transform's parent must be the entity's own, over the whole tree.
void ExpectLinks(const Entity& entity) {
    SCOPED_TRACE(entity.name());
    const Transform& transform = entity.transform();
    EXPECT_EQ(&transform.entity(), &entity);
    // A transform is a component too, and as such its transform is itself.
    EXPECT_EQ(&transform.transform(), &transform);
    EXPECT_EQ(transform.parent(), entity.parent() ? &entity.parent()->transform() : nullptr);
    for (size_t i = 0; i < entity.componentCount(); ++i)
        EXPECT_EQ(&entity.componentAt(i).transform(), &transform);
    // Goes down the whole subtree; the trace names the entities on the path when a check fails.
    for (size_t i = 0; i < entity.childCount(); ++i)
        ExpectLinks(entity.childAt(i));
}

TEST_F(TransformTest, LinksFollowTheHierarchyThroughCreationReparentingAndCloning) {
    Entity* a = Entity::Create("a");
    a->transform().SetPosition({10, 0, 0});
    Entity* b = Entity::Create("b", a);
    b->AddComponent<Outline>();
    Entity* c = Entity::Create("c", b);
    c->transform().SetLocalPosition({0, 1, 0});
    c->AddComponent<Outline>();
    ExpectLinks(*a);
    ExpectNear(c->transform().position(), {10, 1, 0});

    Entity* other = Entity::Create("other");
    other->transform().SetPosition({0, 0, 5});
    // With false B keeps its local position of zero, so C lands at (0, 0, 5) plus its own (0, 1,
    // 0).
    b->SetParent(other, false); // moves c along, two levels down
    ExpectLinks(*other);
    ExpectLinks(*a);
    ExpectNear(c->transform().position(), {0, 1, 5});
    // Without a second argument the world pose is kept: C stays where it was although the parent's
    // offset is gone.
    b->transform().SetParent(nullptr);
    ExpectLinks(*b);
    ExpectNear(c->transform().position(), {0, 1, 5});

    // Clones, at the root and under a parent with a pose given; the copies link to their own tree.
    b->SetParent(a, false);
    Entity* copy = Instantiate(*a);
    ExpectLinks(*copy);
    // The pose given is in world space: the child ends at z = 3, where a pose relative to the
    // parent at z = 5 would give 8.
    Entity* placed = Instantiate(*b, Vector3{0, 0, 3}, Quaternion::identity(), other);
    ExpectLinks(*other);
    ExpectNear(placed->childAt(0).transform().position(), {0, 1, 3});
    // Stamps reach the parents through the same links.
    const uint64_t before = placed->childAt(0).transform().hierarchyVersion();
    // The change is made two levels above the entity whose version is read, so it has to travel
    // through B's copy.
    other->transform().SetLocalScale({2, 2, 2});
    EXPECT_GT(placed->childAt(0).transform().hierarchyVersion(), before);

    // Destroying a middle entity leaves the rest linked as before.
    runtime().DestroyImmediate(b);
    // C went with B; neither A nor the earlier clone may still refer to them.
    ExpectLinks(*a);
    ExpectLinks(*copy);
}

class TransformContentTest : public RuntimeFixture {
protected:
    void SetUp() override {} // the test starts the runtime on its content
    TempDir dir;
};

TEST_F(TransformContentTest, LinksOfALoadedSceneAndOfItsTemplatesClones) {
    dir.Write("project.json", R"({"productName": "Test", "scenes": ["Main"]})");
    dir.Write("Templates/Post.template.json", R"({"name": "Post", "transform": {"position": [1, 0, 0]},
        "children": [{"name": "Lamp", "transform": {"position": [0, 2, 0]},
                      "components": [{"type": "Engine.Outline"}]}]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Street",
        "transform": {"position": [10, 0, 0]}, "components": [{"type": "Engine.Outline"}],
        "children": [{"name": "Corner", "transform": {"position": [0, 0, 1]},
                      "children": [{"name": "Sign", "components": [{"type": "Engine.Outline"}]}]}]}]})");
    // Started after the files are written, so that the runtime finds the project and its scene.
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    Entity* street = Entity::FindByName("Street");
    ASSERT_TRUE(street);
    ExpectLinks(*street);
    // Sign has no transform in the file and adds nothing: (10, 0, 0) from Street plus (0, 0, 1)
    // from Corner.
    ExpectNear(street->Find("Corner/Sign")->transform().position(), {10, 0, 1});

    const Entity* post = runtime().content().LoadTemplate("Templates/Post");
    ASSERT_TRUE(post);
    ExpectLinks(*post);
    // Given a parent but no pose, the copy keeps the template's local position: 10 + 1 = 11 in x,
    // and Lamp adds 2 in y.
    Entity* copy = Instantiate(*post, street);
    ExpectLinks(*street);
    ExpectNear(copy->childAt(0).transform().position(), {11, 2, 0});
}

} // namespace
