#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace GameCore {

/// Receives the game's messages as they happen, for debugging content and for tools that watch a
/// run: game-event raises and each listener they call, variable writes, and the state changes of
/// tasks and missions. Callbacks run synchronously inside the call they describe and must not change
/// the game.
class ITraceSink {
public:
    virtual ~ITraceSink() = default;
    /// `event` is being raised with `payload` (its text form; empty without payload).
    virtual void EventRaised(const Engine::Object& event, std::string_view payload) = 0;
    /// A raise of `event` is calling `listener`.
    virtual void ListenerCalled(const Engine::Object& event, const Engine::Object& listener) = 0;
    /// `variable` was written with `value` (its text form), before anything is notified.
    virtual void VariableWritten(const Engine::Object& variable, std::string_view value) = 0;
    /// A task or mission changed state: "started", "progress", "complete", "confirmed".
    virtual void StateChanged(const Engine::Object& owner, std::string_view state) = 0;
};

/// The one installed sink, none by default. Every hook tests the pointer first, so tracing costs a
/// load and a branch while off.
namespace GameTrace {
inline ITraceSink* sink = nullptr;

/// Installs `sink` (null: tracing off) and returns the previous one.
inline ITraceSink* SetSink(ITraceSink* newSink) {
    ITraceSink* previous = sink;
    sink = newSink;
    return previous;
}
} // namespace GameTrace

} // namespace GameCore
