/*
 * Pins down when component hooks run and in what order. Recorders write every hook to the
 * fixture's journal; a test builds entities, clears the journal where the set-up hooks do not
 * matter, acts or steps frames, and compares the journal with an exact list. Further tests cover
 * handles to destroyed objects and lookups through the hierarchy.
 */
#include "Recorder.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class LifecycleTest : public RuntimeFixture {
public:
    std::vector<std::string> journal;
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterRecorder();
        // The static pointer leads into this fixture, so it must be cleared before the fixture
        // goes.
        Recorder::journal = &journal;
    }
    void TearDown() override {
        // The runtime goes first: hooks that run while it shuts down still find a journal to write
        // to.
        runtime_.reset();
        Recorder::journal = nullptr;
    }
    // A parent with two recorders and a child with one, all created inactive so that the scenario
    // decides when hooks run.
    Entity* BuildTree() {
        Entity* parent = Entity::Create("P");
        parent->SetActive(false);
        parent->AddComponent<Recorder>()->label = "P1";
        parent->AddComponent<Recorder>()->label = "P2";
        Entity* child = Entity::Create("C", parent);
        child->AddComponent<Recorder>()->label = "C1";
        return parent;
    }
};

TEST_F(LifecycleTest, ActivatingASubtreeWalksParentsFirstComponentsInOrder) {
    Entity* parent = BuildTree();
    EXPECT_TRUE(journal.empty()) << "nothing runs while the tree is inactive";
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P1.Awake", "P1.OnEnable", "P2.Awake", "P2.OnEnable",
                                                 "C1.Awake", "C1.OnEnable"}));
    // The second round shows that switching off and on again repeats OnDisable and OnEnable, but
    // not Awake.
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"P1.OnDisable", "P2.OnDisable", "C1.OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P1.OnEnable", "P2.OnEnable", "C1.OnEnable"}))
        << "Awake runs only once";
}

TEST_F(LifecycleTest, ScenarioTable) {
    // One row: actions on the shared runtime and the whole journal expected from them. No row
    // steps a frame, so Start and Update do not appear, and entities left by earlier rows stay
    // silent.
    struct Scenario {
        const char* name;
        std::function<void(LifecycleTest&)> run;
        std::vector<std::string> expected;
    };
    const std::vector<Scenario> scenarios = {
        {"add component to an active entity",
         [](LifecycleTest&) { Entity::Create("E")->AddComponent<Recorder>(); },
         {"E.Awake", "E.OnEnable"}},
        {"disabled component on activation gets Awake only",
         [](LifecycleTest&) {
             // The entity is inactive while the recorder is disabled; otherwise OnEnable would
             // already have run when it was added.
             Entity* e = Entity::Create("E");
             e->SetActive(false);
             e->AddComponent<Recorder>()->SetEnabled(false);
             e->SetActive(true);
         },
         {"E.Awake"}},
        {"disable then enable a component",
         [](LifecycleTest&) {
             Recorder* r = Entity::Create("E")->AddComponent<Recorder>();
             r->SetEnabled(false);
             r->SetEnabled(true);
         },
         {"E.Awake", "E.OnEnable", "E.OnDisable", "E.OnEnable"}},
        {"destroy immediately",
         [](LifecycleTest& t) {
             Entity* e = Entity::Create("E");
             e->AddComponent<Recorder>();
             t.runtime().DestroyImmediate(e);
         },
         {"E.Awake", "E.OnEnable", "E.OnDisable", "E.OnDestroy"}},
        {"destroy a never-active entity runs no OnDestroy",
         [](LifecycleTest& t) {
             // Awake never ran here, and so the entity leaves without OnDestroy too.
             Entity* e = Entity::Create("E");
             e->SetActive(false);
             e->AddComponent<Recorder>();
             t.runtime().DestroyImmediate(e);
         },
         {}},
        {"destroying a subtree disables everything before destroying anything",
         [](LifecycleTest& t) {
             Entity* p = Entity::Create("P");
             p->AddComponent<Recorder>();
             Entity::Create("C", p)->AddComponent<Recorder>();
             // Drops the Awake and OnEnable entries of the set-up, so that the row lists the
             // destruction alone.
             t.journal.clear();
             t.runtime().DestroyImmediate(p);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"destroying a deactivated subtree runs only OnDestroy, parents first",
         [](LifecycleTest& t) {
             Entity* p = Entity::Create("P");
             p->AddComponent<Recorder>();
             Entity::Create("C", p)->AddComponent<Recorder>();
             // Deactivating already ran OnDisable, so destruction does not run it a second time.
             p->SetActive(false);
             t.journal.clear();
             t.runtime().DestroyImmediate(p);
         },
         {"P.OnDestroy", "C.OnDestroy"}},
        {"a hook that deactivates its own entity stops the walk",
         [](LifecycleTest&) {
             Entity* e = Entity::Create("E");
             e->SetActive(false);
             // The first recorder switches the entity off from inside its own OnEnable. It gets
             // its OnDisable, while the second recorder and the child's are not reached and do not
             // even get Awake.
             e->AddComponent<Recorder>()->onEnable = [](Recorder& r) { r.entity().SetActive(false); };
             e->AddComponent<Recorder>()->label = "second";
             Entity::Create("child", e)->AddComponent<Recorder>();
             e->SetActive(true);
         },
         {"E.Awake", "E.OnEnable", "E.OnDisable"}},
        {"instantiate an active template copy",
         [](LifecycleTest& t) {
             Entity* original = Entity::Create("T");
             original->SetActive(false);
             // The label comes along to the copy, which is why the journal reads "copy" and not
             // the entity's name. The copy starts inactive like its original and is woken on its
             // own.
             original->AddComponent<Recorder>()->label = "copy";
             Entity* copy = t.runtime().Instantiate(*original);
             copy->SetActive(true);
         },
         {"copy.Awake", "copy.OnEnable"}},
    };
    for (const Scenario& s : scenarios) {
        journal.clear();
        s.run(*this);
        EXPECT_EQ(journal, s.expected) << s.name;
    }
}

TEST_F(LifecycleTest, StartRunsOnceInTheFrameAfterBecomingLiveBeforeTheFirstUpdate) {
    Recorder* a = Entity::Create("A")->AddComponent<Recorder>();
    // B is made during A's first Update. It gets Awake and OnEnable at once, but its Start waits
    // for the next frame, where it runs before A's Update too.
    a->onUpdate = [](Recorder& r) {
        if (r.updates == 1) Entity::Create("B")->AddComponent<Recorder>();
    };
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "B.Awake", "B.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, StartWaitsWhileTheComponentIsNotLive) {
    Recorder* r = Entity::Create("E")->AddComponent<Recorder>();
    // Awake and OnEnable ran when the recorder was added, before this line; only Start is still
    // owed.
    r->SetEnabled(false);
    journal.clear();
    // Two frames, to show that the pending Start is neither run nor lost while the component is
    // disabled.
    Step(2);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"E.OnEnable", "E.Start", "E.Update"}));
}

TEST_F(LifecycleTest, DeferredDestroyTakesEffectAtTheEndOfTheFrame) {
    Entity* e = Entity::Create("E");
    e->AddComponent<Recorder>()->onUpdate = [](Recorder& r) { Destroy(&r.entity()); };
    // The handle is taken while the entity lives, so that it can be seen reading empty after the
    // frame.
    Ref<Entity> ref(e);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"E.Start", "E.Update", "E.OnDisable", "E.OnDestroy"}));
    EXPECT_FALSE(ref);
    runtime().Destroy(ref.get()); // destroying twice (here: a gone object) is harmless
}

TEST_F(LifecycleTest, AComponentMayDestroyItsOwnEntityImmediatelyInsideUpdate) {
    Entity* e = Entity::Create("E");
    // The entity destroys itself in the middle of its own hook. Writing the label afterwards needs
    // the component's memory to last until the hook has returned.
    e->AddComponent<Recorder>()->onUpdate = [](Recorder& r) {
        DestroyImmediate(&r.entity());
        r.label = "still valid memory";
    };
    Step();
    // A second frame shows that the loop goes on without the destroyed entity.
    Step();
    EXPECT_EQ(runtime().activeScene().GetRootGameObjects().size(), 0u);
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceDestroyedAndCompareByIdentity) {
    Entity* e = Entity::Create("E");
    Recorder* r = e->AddComponent<Recorder>();
    Ref<Recorder> a(r), b(r);
    // A handle to the base type made from one to the derived type still compares equal to it.
    Ref<Component> asComponent = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(asComponent, a);
    EXPECT_EQ(a->instanceId(), r->instanceId());
    EXPECT_LT(r->instanceId(), 0) << "objects made at run time get negative ids";
    EXPECT_EQ(r->ToString(), "E (Tests.Recorder)") << "a component reads as its entity's name";
    // Naming a component names its entity; it has no name of its own.
    r->SetName("Renamed");
    EXPECT_EQ(e->name(), "Renamed");
    runtime().DestroyImmediate(e);
    EXPECT_FALSE(a);
    EXPECT_EQ(a, b) << "identity survives destruction";
    // Reads through the raw pointer, which works only because no frame has been stepped since the
    // destruction.
    EXPECT_EQ(e->transform().entity().name(), "Renamed") << "memory stays valid until the end of the frame";
}

TEST_F(LifecycleTest, LookupsFollowHierarchyOrder) {
    Entity* root = Entity::Create("root");
    Entity* a = Entity::Create("a", root);
    Entity* b = Entity::Create("b", root);
    // B gets its recorder first, so finding the one in A shows that the order of siblings decides
    // and not the order of creation.
    Recorder* inB = b->AddComponent<Recorder>();
    Recorder* inA = a->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inA);
    // Inactive entities are skipped unless the lookup is called with true.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inB);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inA);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upwards begins at the component's own entity, so it finds B's transform and not
    // the root's.
    EXPECT_EQ(inB->GetComponentInParent<Transform>(), &b->transform());
    b->SetTag("Player");
    EXPECT_EQ(Entity::FindWithTag("Player"), b);
    EXPECT_EQ(root->Find("b"), b);
}

} // namespace
