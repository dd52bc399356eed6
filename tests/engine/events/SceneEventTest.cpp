/*
 * Checks that invoking a SceneEvent with prepared persistent calls takes no heap memory. The
 * global operator new is replaced by one that bumps a counter, and the test compares that counter
 * before and after three invocations, following one that warms up the string storage. The fields
 * of Gauge then show that the calls really ran.
 */
#include "engine/events/SceneEvent.h"

#include "RuntimeFixture.h"
#include "engine/reflect/TypeRegistry.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

using namespace Engine;
using namespace Engine::Testing;

// Counts the allocations of the thread that asks for them.
namespace {
// Being per thread, the count is not disturbed by allocations elsewhere. The constant initializer
// makes it usable from the very first allocation.
thread_local long allocations = 0;
} // namespace

// The replacements pair malloc with free; the compiler, seeing both inlined into the tests of the same
// build batch, would take the pairing for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a valid pointer even for size zero.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form is replaced as well, since the compiler may pick it for a delete expression.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class Gauge : public Component {
public:
    int count = 0;
    float level = 0;
    std::string label;
    void Add(int v) { count += v; }
    void SetLevel(float v) { level = v; }
    // Assigning into the existing string reuses its capacity when the new text fits, so repeating
    // the same label needs no memory.
    void SetLabel(const std::string& v) { label = v; }
    static void Describe(TypeBuilder<Gauge>& t) {
        t.Base<Component>();
        t.Operation("Add", &Gauge::Add);
        t.Operation("SetLevel", &Gauge::SetLevel);
        t.Operation("SetLabel", &Gauge::SetLabel);
    }
};

using SceneEventTest = RuntimeFixture;

TEST_F(SceneEventTest, AuthoredCallsAllocateNothingWhenInvoked) {
    const TypeInfo& info = TypeRegistry::Instance().Register<Gauge>("Tests.Gauge");
    Gauge* gauge = Entity::Create("G")->AddComponent<Gauge>();
    auto call = [&](const char* method, PersistentCall::Mode mode, PersistentCall::StaticValue argument) {
        PersistentCall c;
        c.target = Ref<Object>(gauge);
        c.method = method;
        c.mode = mode;
        c.argument = std::move(argument);
        c.operation = info.FindOperations(method).front();
        return c;
    };
    SceneEvent<int> event;
    event.SetPersistentCalls(
        {call("Add", PersistentCall::Mode::Dynamic, {}), call("Add", PersistentCall::Mode::Static, 10),
         call("SetLevel", PersistentCall::Mode::Static, 0.5f),
         call("SetLabel", PersistentCall::Mode::Static, std::string("a label too long for SSO"))});

    event.Invoke(1); // the label's first copy takes its memory
    const long before = allocations;
    for (int i = 0; i < 3; ++i)
        event.Invoke(1);
    EXPECT_EQ(allocations - before, 0);
    // Four invocations, each adding the dynamic 1 and the static 10: 4 * 11 = 44.
    EXPECT_EQ(gauge->count, 44);
    EXPECT_FLOAT_EQ(gauge->level, 0.5f);
    EXPECT_EQ(gauge->label, "a label too long for SSO");
}

} // namespace
