#pragma once

#include "engine/events/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace Engine {

/// One authored call of a scene event: a target object, an operation, and what to pass.
struct PersistentCall {
    enum class Mode {
        Dynamic, ///< forward the event's arguments
        Void,    ///< no arguments
        Static,  ///< a constant set in content
    };
    using StaticValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

    Ref<Object> target;
    std::string method;
    Mode mode = Mode::Void;
    StaticValue argument;
    const OperationInfo* operation = nullptr;

    /// Calls it on its target without event arguments (void and static modes). False when the target is gone.
    bool CallWithoutEventArguments() const;
};

// Inline, and without std::visit (which is not inlined): scene events call it for every authored
// call of every invocation.
[[gnu::always_inline]] inline bool PersistentCall::CallWithoutEventArguments() const {
    Object* object = target.get();
    if (!object || !operation) return false;
    if (const auto* i = std::get_if<int>(&argument))
        operation->Invoke(*object, *i);
    else if (const auto* f = std::get_if<float>(&argument))
        operation->Invoke(*object, *f);
    else if (const auto* b = std::get_if<bool>(&argument))
        operation->Invoke(*object, *b);
    else if (const auto* s = std::get_if<std::string>(&argument))
        operation->Invoke(*object, *s);
    else if (const auto* o = std::get_if<Ref<Object>>(&argument))
        operation->InvokeWithObject(*object, o->get());
    else
        operation->Invoke(*object);
    return true;
}

/// The authored wiring of an event with zero to two arguments.
///
/// `Invoke` calls the persistent calls in authored order, then the runtime listeners in order of
/// addition, each over a snapshot; calls to destroyed targets are skipped.
template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 2, "scene events carry at most two arguments");

public:
    void Invoke(const Args&... args) const {
        if (calls_) {
            const std::shared_ptr<const std::vector<PersistentCall>> snapshot = calls_;
            for (const PersistentCall& call : *snapshot)
                Call(call, args...);
        }
        listeners_.Invoke(args...);
    }

    /// Adds a runtime listener; the token removes it.
    DelegateToken AddListener(std::function<void(Args...)> listener) {
        return listeners_.Add(std::move(listener));
    }
    template <class T, class Method>
    DelegateToken AddListener(T* object, Method method) {
        return listeners_.Add(object, method);
    }
    /// Adds a runtime listener, removed when the returned connection goes away.
    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        return listeners_.Connect(std::move(listener));
    }
    template <class T, class Method>
    [[nodiscard]] Connection Connect(T* object, Method method) {
        return listeners_.Connect(object, method);
    }
    bool RemoveListener(DelegateToken token) { return listeners_.Remove(token); }
    template <class T, class Method>
    bool RemoveListener(T* object, Method method) {
        return listeners_.Remove(object, method);
    }
    /// Removes the runtime listeners; the authored calls stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    [[nodiscard]] size_t listenerCount() const { return listeners_.Count(); }

    // The authored calls, for debug listings and tests.
    [[nodiscard]] int GetPersistentEventCount() const {
        return calls_ ? static_cast<int>(calls_->size()) : 0;
    }
    [[nodiscard]] Object* GetPersistentTarget(int index) const { return (*calls_)[index].target.get(); }
    [[nodiscard]] const std::string& GetPersistentMethodName(int index) const {
        return (*calls_)[index].method;
    }
    [[nodiscard]] const std::vector<PersistentCall>& persistentCalls() const {
        static const std::vector<PersistentCall> none;
        return calls_ ? *calls_ : none;
    }
    /// Replaces the authored calls (the content loader and tests).
    void SetPersistentCalls(std::vector<PersistentCall> calls) {
        calls_ = std::make_shared<std::vector<PersistentCall>>(std::move(calls));
    }

private:
    static void Call(const PersistentCall& call, const Args&... args) {
        if (call.mode != PersistentCall::Mode::Dynamic) {
            call.CallWithoutEventArguments();
            return;
        }
        if constexpr (sizeof...(Args) > 0) {
            Object* target = call.target.get();
            if (!target) return;
            call.operation->Invoke(*target, args...);
        }
    }

    std::shared_ptr<std::vector<PersistentCall>> calls_;
    Delegate<void(Args...)> listeners_;
};

/// Content gives a scene event as its list of authored calls.
template <class... Args>
struct FieldTraits<SceneEvent<Args...>> : detail::ValueTraits<SceneEvent<Args...>> {
    using Event = SceneEvent<Args...>;
    static const std::vector<PersistentCall>& Calls(const void* event) {
        return static_cast<const Event*>(event)->persistentCalls();
    }
    static void SetCalls(void* event, std::vector<PersistentCall> calls) {
        static_cast<Event*>(event)->SetPersistentCalls(std::move(calls));
    }

    static constexpr FieldDescriptor descriptor = {.kind = FieldKind::SceneEvent,
                                                   .type = &typeid(Event),
                                                   .arguments = {&typeid(Args)...},
                                                   .argumentCount = sizeof...(Args),
                                                   .calls = &Calls,
                                                   .setCalls = &SetCalls};
};

} // namespace Engine
