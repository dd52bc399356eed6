/*
 * Exercises Delegate, Connection and SceneEvent with handlers that append strings to a shared
 * vector, so one comparison shows both who was called and in what order. Handlers are lambdas or
 * bound Listener components, and the tests change the list between walks or in the middle of one:
 * by token, by object, by connection, or by destroying the entity that owns the target. Handlers
 * capture locals by reference, so those locals must still be alive at every Invoke that reaches
 * them.
 */
#include "engine/events/Delegate.h"

#include "RuntimeFixture.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Records each call as its tag followed by the value. OnValue dereferences `out` without a check,
// so a test has to set it before the first Invoke.
class Listener : public Component {
public:
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void OnValue(int v) { out->push_back(tag + std::to_string(v)); }
    // Makes OnValue available by name for the persistent call in the SceneEvent test. Delegates
    // bind the member pointer directly and do not need this registration.
    static void Describe(TypeBuilder<Listener>& t) {
        t.Base<Component>();
        t.Operation("OnValue", &Listener::OnValue);
    }
};

class DelegateTest : public RuntimeFixture {};

TEST_F(DelegateTest, InvokesInOrderOfAdditionOverASnapshot) {
    Delegate<void(int)> d;
    std::vector<std::string> out;
    // Declared ahead of the first handler, which captures it by reference, and filled in by the
    // second Add before anything is invoked.
    DelegateToken second;
    d.Add([&](int v) {
        out.push_back("a" + std::to_string(v));
        d.Remove(second); // removed during the walk: still called now
        d.Add([&](int w) { out.push_back("late" + std::to_string(w)); }); // added: called next time
    });
    second = d.Add([&](int v) { out.push_back("b" + std::to_string(v)); });
    d.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1"}));
    out.clear();
    d.Invoke(2);
    // The first handler runs its body again here: it removes a token that is already gone and adds
    // another "late" handler. Only the one added during Invoke(1) is in this walk, so "late2"
    // appears once.
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "late2"}));
}

TEST_F(DelegateTest, BoundObjectsAreSkippedOnceDestroyedAndRemovedByIdentity) {
    std::vector<std::string> out;
    Entity* e = Entity::Create("E");
    Listener* x = e->AddComponent<Listener>();
    Listener* y = Entity::Create("F")->AddComponent<Listener>();
    x->out = y->out = &out;
    x->tag = "x", y->tag = "y";
    Delegate<void(int)> d;
    d.Add(x, &Listener::OnValue);
    d.Add(y, &Listener::OnValue);
    d.Add(x, &Listener::OnValue); // duplicates are allowed
    d.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"x1", "y1", "x1"}));
    // The entries were x, y, x. Taking out the last one leaves x, y, while taking out the first
    // would have given "y2", "x2".
    EXPECT_TRUE(d.Remove(x, &Listener::OnValue)); // the last matching entry
    out.clear();
    d.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"x2", "y2"}));
    // Destroys x along with its entity while the delegate still lists it, so the next walk has to
    // skip that entry.
    runtime().DestroyImmediate(e);
    out.clear();
    d.Invoke(3);
    EXPECT_EQ(out, (std::vector<std::string>{"y3"}));
}

TEST_F(DelegateTest, ConnectionsDisconnectWhenTheyGoAway) {
    Delegate<void(int)> d;
    std::vector<std::string> out;
    Connection first = d.Connect([&](int v) { out.push_back("first" + std::to_string(v)); });
    {
        // Destroyed at the closing brace, so this handler receives 1 but not 2.
        const Connection scoped = d.Connect([&](int v) { out.push_back("scoped" + std::to_string(v)); });
        d.Invoke(1);
    }
    EXPECT_TRUE(first.Connected());
    Connection moved = std::move(first);
    // Reading the moved-from connection is deliberate: it must report disconnected although its
    // handler stays listed, now held by `moved`, and still receives 2.
    EXPECT_FALSE(first.Connected());
    d.Invoke(2);
    // Assigning over a connection disconnects what it held.
    moved = d.Connect([&](int v) { out.push_back("second" + std::to_string(v)); });
    d.Invoke(3);
    moved.Reset();
    d.Invoke(4);
    EXPECT_EQ(out, (std::vector<std::string>{"first1", "scoped1", "first2", "second3"}));
    EXPECT_TRUE(d.Empty());

    Connections owned;
    // The container takes over each temporary connection. Left alone, the temporary would
    // disconnect at the end of the statement and the count would be 0.
    owned += d.Connect([&](int) { out.push_back("owned"); });
    owned += d.Connect([&](int) { out.push_back("owned"); });
    EXPECT_EQ(d.Count(), 2u);
    owned.Clear();
    EXPECT_TRUE(d.Empty());
    EXPECT_TRUE(owned.Empty());
}

TEST_F(DelegateTest, ConnectionsOutliveTheirDelegateAndFollowAMove) {
    std::vector<std::string> out;
    // Lives outside the block so that it is destroyed after the delegate it was connected to.
    Connection outliving;
    {
        Delegate<void(int)> gone;
        outliving = gone.Connect([&](int) { out.push_back("gone"); });
    }
    EXPECT_FALSE(outliving.Connected());
    outliving.Reset(); // nothing left to remove, and nothing breaks

    Delegate<void(int)> original;
    Connection connection = original.Connect([&](int v) { out.push_back("moved" + std::to_string(v)); });
    // The connection was made on `original`, yet its Reset below must take the handler out of
    // `target`, so it may not depend on the address of the delegate it came from.
    Delegate<void(int)> target = std::move(original);
    target.Invoke(1);
    connection.Reset();
    target.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"moved1"}));

    // A copy lists the same handlers, but a connection only removes its own entry.
    Connection kept = target.Connect([&](int v) { out.push_back("copied" + std::to_string(v)); });
    const Delegate<void(int)> copy = target;
    // The copy was taken before this Reset and keeps its own entry: 3 is recorded through `copy`,
    // while 4 through `target` reaches nobody.
    kept.Reset();
    copy.Invoke(3);
    target.Invoke(4);
    EXPECT_EQ(out, (std::vector<std::string>{"moved1", "copied3"}));
}

TEST_F(DelegateTest, RemoveAllByObjectAndDestroyedObjectsAreDropped) {
    std::vector<std::string> out;
    Listener* x = Entity::Create("X")->AddComponent<Listener>();
    Listener* y = Entity::Create("Y")->AddComponent<Listener>();
    x->out = y->out = &out;
    x->tag = "x", y->tag = "y";
    Delegate<void(int)> d;
    d.Add(x, &Listener::OnValue);
    const Connection yConnection = d.Connect(y, &Listener::OnValue);
    d.Add(x, &Listener::OnValue);
    d.Add([&](int) { out.push_back("free"); });
    EXPECT_EQ(d.RemoveAll(x), 2u);
    d.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"y1", "free"}));

    runtime().DestroyImmediate(&y->entity());
    EXPECT_EQ(d.Count(), 2u) << "a dead entry stays listed until a walk meets it";
    d.Invoke(2);
    // The walk called the free handler and dropped the entry of y, taking the count from 2 to 1.
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_FALSE(yConnection.Connected());
}

TEST_F(DelegateTest, NestedWalksSeeEarlierChangesAndOuterWalksKeepTheirSnapshot) {
    Delegate<void(int)> d;
    std::vector<std::string> out;
    DelegateToken last;
    // Stops the recursion: the first handler invokes the delegate again and is itself part of that
    // inner walk.
    bool nested = false;
    d.Add([&](int v) {
        out.push_back("a" + std::to_string(v));
        if (nested) return;
        nested = true;
        d.Remove(last);
        // Enough additions to move the storage while this handler runs.
        for (int i = 0; i < 40; ++i)
            d.Add([&out, i](int w) {
                // One of the forty records its call, which keeps the expected list short. `i` is
                // captured by value because the loop is over by the time the handler runs.
                if (i == 0) out.push_back("added" + std::to_string(w));
            });
        d.Invoke(2); // a later walk: without `last`, with the additions
    });
    last = d.Add([&](int v) { out.push_back("last" + std::to_string(v)); });
    d.Invoke(1);
    // The inner walk finishes before the outer one resumes, hence "a2" and "added2" before
    // "last1". The outer snapshot still holds `last`, although it was removed before the inner
    // walk began.
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "a2", "added2", "last1"}));
    // The first handler and the forty additions remain; `last` is gone.
    EXPECT_EQ(d.Count(), 41u);
}

TEST_F(DelegateTest, AHandlerMayDestroyItsDelegate) {
    // The first handler frees this, so the test must neither delete it again nor use `d` after
    // Invoke.
    auto* d = new Delegate<void()>;
    int later = 0;
    Connection connection = d->Connect([&] { delete d; });
    d->Add([&] { ++later; });
    d->Invoke();
    EXPECT_EQ(later, 0) << "nothing is called once the delegate is gone";
    EXPECT_FALSE(connection.Connected());
}

TEST_F(DelegateTest, SceneEventCallsPersistentCallsThenListeners) {
    std::vector<std::string> out;
    Listener* x = Entity::Create("E")->AddComponent<Listener>();
    x->out = &out;
    x->tag = "persistent";
    const TypeInfo& info = TypeRegistry::Instance().Register<Listener>("Tests.DelegateListener");
    // Wire by hand what content would author: a dynamic call forwarding the argument.
    PersistentCall call;
    call.target = Ref<Object>(x);
    call.method = "OnValue";
    call.mode = PersistentCall::Mode::Dynamic;
    // front() needs at least one operation under that name, so the type has to be registered
    // first.
    call.operation = info.FindOperations("OnValue").front();
    SceneEvent<int> event;
    event.SetPersistentCalls({call});
    event.AddListener([&](int v) { out.push_back("listener" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(out, (std::vector<std::string>{"persistent7", "listener7"}));
    // The listener is not counted, only the call set through SetPersistentCalls.
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
    EXPECT_EQ(event.GetPersistentMethodName(0), "OnValue");
    runtime().DestroyImmediate(&x->entity());
    out.clear();
    event.Invoke(8);
    EXPECT_EQ(out, (std::vector<std::string>{"listener8"})) << "calls to destroyed targets are skipped";
}

} // namespace
