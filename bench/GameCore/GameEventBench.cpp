// Raising a game event against a plain loop over the same listeners, at several listener counts.

#include "GameCore/events/GameEvent.h"
#include "GameCore/events/GameEventListener.h"
#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace GameCore;

namespace {

// Counts its calls and nothing else, so the loop itself is what is measured.
class CountingListener : public GameEventListener {
public:
    // Both benchmarks end up in this override, so they differ only in how the call gets here.
    void OnEventRaised() override { ++calls; }
    int calls = 0;
};

// Returns a value so that it can serve as a member initialiser in Listeners.
bool RegisterTypesForListeners() {
    RegisterAllTypes();
    return true;
}

struct Listeners {
    explicit Listeners(int64_t count) {
        event = runtime.CreateAsset<GameEvent>("Ping");
        for (int64_t i = 0; i < count; ++i) {
            Engine::Entity* entity = Engine::Entity::Create("L");
            // The entity is inactive while the listener is added and given its event, so the
            // listener is first activated with the event already set.
            entity->SetActive(false);
            auto* listener = entity->AddComponent<CountingListener>();
            listener->_event = Engine::Ref<GameEvent>(event);
            entity->SetActive(true);
            listeners.push_back(listener);
        }
    }
    // Members are initialised in declaration order, so this must stay above the runtime: the types
    // are then registered before the runtime is built.
    bool registered = RegisterTypesForListeners();
    Engine::Runtime runtime;
    GameEvent* event = nullptr;
    std::vector<GameEventListener*> listeners;
};

void ListenerCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(16)->Arg(64)->Arg(256);
}

// The baseline makes one virtual call per listener, from the last to the first: with 16 listeners
// the index runs from 15 down to 0.
void BM_RawListenerLoop(benchmark::State& state) {
    Listeners world(state.range(0));
    for (auto _ : state)
        for (size_t i = world.listeners.size(); i-- > 0;)
            world.listeners[i]->OnEventRaised();
    // Counting listeners rather than passes makes the rates comparable across sizes: 10 iterations
    // over 64 listeners are 640 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawListenerLoop)->Apply(ListenerCounts);

void BM_GameEventRaise(benchmark::State& state) {
    Listeners world(state.range(0));
    for (auto _ : state)
        world.event->Raise();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GameEventRaise)->Apply(ListenerCounts);

} // namespace
