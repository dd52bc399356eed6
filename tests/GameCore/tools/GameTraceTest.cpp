/*
 * Records what the game trace reports while events are raised, listeners called and variables
 * written, and compares it with the expected sequence. The sink turns each callback into one line
 * of text, so order and content are checked in a single comparison. Installing the sink starts the
 * recording and passing null ends it; the sink is global state, so the fixture resets it after
 * each test.
 */
#include "GameCore/tools/GameTrace.h"

#include "GameCore/events/GameEventInt.h"
#include "GameCore/events/GameEventListener.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;
using Engine::Entity;

namespace {

/// Notes every callback as one line, and what the game did in between.
class RecordingSink final : public ITraceSink {
public:
    void EventRaised(const Engine::Object& event, std::string_view payload) override {
        // An event without a payload gets no trailing space: "raise Ping", but "raise Count 7".
        lines.push_back("raise " + event.name() + (payload.empty() ? "" : " " + std::string(payload)));
    }
    void ListenerCalled(const Engine::Object& event, const Engine::Object& listener) override {
        lines.push_back("call " + event.name() + " " + listener.name());
    }
    void VariableWritten(const Engine::Object& variable, std::string_view value) override {
        lines.push_back("write " + variable.name() + " " + std::string(value));
    }
    void StateChanged(const Engine::Object& owner, std::string_view state) override {
        lines.push_back("state " + owner.name() + " " + std::string(state));
    }
    std::vector<std::string> lines;
};

class GameTraceTest : public Engine::Testing::RuntimeFixture {
protected:
    void TearDown() override {
        // The sink is a member of this fixture while GameTrace holds only a pointer to it, so the
        // pointer has to be cleared before the fixture is destroyed.
        GameTrace::SetSink(nullptr);
        RuntimeFixture::TearDown();
    }
    RecordingSink sink;
};

TEST_F(GameTraceTest, RaisesListenerCallsAndWritesAreToldInTheOrderTheyHappen) {
    GameEvent* ping = runtime().CreateAsset<GameEvent>("Ping");
    IntVariable* score = runtime().CreateAsset<IntVariable>("Score");
    for (const char* name : {"A", "B"}) {
        Entity* entity = Entity::Create(name);
        // Kept inactive while it is being wired, so the event and the response are in place before
        // the listener is activated.
        entity->SetActive(false);
        auto* listener = entity->AddComponent<GameEventListener>();
        listener->_event = Engine::Ref<GameEvent>(ping);
        // Each response writes the variable, which the trace shows inside that listener's call.
        listener->_responce.AddListener([score, name] { score->SetValue(name[0] == 'A' ? 1 : 2); });
        entity->SetActive(true);
    }
    auto* typed = runtime().CreateAsset<GameEventInt>("Count");

    // SetSink returns the sink it replaces: null here, and &sink when recording is switched off
    // below.
    ASSERT_EQ(GameTrace::SetSink(&sink), nullptr);
    ping->Raise();
    typed->Raise(7);
    // Listeners are called in reverse order of activation, B before A, so the variable goes to 2
    // and ends at 1. Count has no listeners and leaves only its raise line.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"raise Ping", "call Ping B", "write Score 2",
                                                    "call Ping A", "write Score 1", "raise Count 7"}));

    // Off again: nothing more is told, and the game behaves the same.
    sink.lines.clear();
    EXPECT_EQ(GameTrace::SetSink(nullptr), &sink);
    ping->Raise();
    EXPECT_TRUE(sink.lines.empty());
    EXPECT_EQ(score->value(), 1);
}

} // namespace
