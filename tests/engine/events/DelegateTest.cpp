#include "engine/events/Delegate.h"

#include "RuntimeFixture.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Listener : public Component {
public:
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void OnValue(int v) { out->push_back(tag + std::to_string(v)); }
    static void Describe(TypeBuilder<Listener>& t) {
        t.Base<Component>();
        t.Operation("OnValue", &Listener::OnValue);
    }
};

class DelegateTest : public RuntimeFixture {};

TEST_F(DelegateTest, InvokesInOrderOfAdditionOverASnapshot) {
    Delegate<void(int)> d;
    std::vector<std::string> out;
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
    EXPECT_TRUE(d.Remove(x, &Listener::OnValue)); // the last matching entry
    out.clear();
    d.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"x2", "y2"}));
    runtime().DestroyImmediate(e);
    out.clear();
    d.Invoke(3);
    EXPECT_EQ(out, (std::vector<std::string>{"y3"}));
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
    call.operation = info.FindOperations("OnValue").front();
    SceneEvent<int> event;
    event.SetPersistentCalls({call});
    event.AddListener([&](int v) { out.push_back("listener" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(out, (std::vector<std::string>{"persistent7", "listener7"}));
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
    EXPECT_EQ(event.GetPersistentMethodName(0), "OnValue");
    runtime().DestroyImmediate(&x->entity());
    out.clear();
    event.Invoke(8);
    EXPECT_EQ(out, (std::vector<std::string>{"listener8"})) << "calls to destroyed targets are skipped";
}

} // namespace
