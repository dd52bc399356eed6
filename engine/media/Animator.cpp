/*
 * Runs a one-layer state machine over an authored controller. Binding compiles the controller's
 * names into hashed ids and indices, and each advance then moves the normalised time, fires the
 * events passed on the way and takes at most one transition. State behaviours and event receivers
 * are outside code that may call back in, switch state, rebind or destroy the animator. The code
 * therefore iterates over copies, and the switching and event paths compare a switch counter and a
 * self reference after each call, stopping when either shows that their work is stale.
 */
#include "engine/media/Animator.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/media/internal/AnimatorSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Passes of a looping state whose events fire in one advance; a longer frame skips the rest.
constexpr int kMaxLoopsPerAdvance = 16;

const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    // Reached only by a value outside the listed enumerators; the switch has no default case.
    return "?";
}
} // namespace

// Registers the fields and the operations that can be called by name. The casts pick the overloads
// taking a parameter name over those taking an id. Speed is registered both as a field bound to
// the member and as a property that goes through SetSpeed.
void Animator::Describe(TypeBuilder<Animator>& t) {
    using Self = Animator;
    t.Base<Component>();
    t.Field("controller", &Self::controller_);
    t.Field("speed", &Self::speed_);
    t.Field("updateMode", &Self::updateMode_);
    t.Operation<const std::string&>("SetTrigger",
                                    static_cast<void (Self::*)(const std::string&)>(&Self::SetTrigger));
    t.Operation<const std::string&>("ResetTrigger",
                                    static_cast<void (Self::*)(const std::string&)>(&Self::ResetTrigger));
    t.Operation<const std::string&, bool>(
        "SetBool", static_cast<void (Self::*)(const std::string&, bool)>(&Self::SetBool));
    t.Operation<const std::string&, int>(
        "SetInteger", static_cast<void (Self::*)(const std::string&, int)>(&Self::SetInteger));
    t.Operation<const std::string&, float>(
        "SetFloat", static_cast<void (Self::*)(const std::string&, float)>(&Self::SetFloat));
    t.Operation("Rebind", &Self::Rebind);
    t.Operation<const std::string&>("Play", &Self::PlayByName);
    t.Property("speed", &Self::SetSpeed);
}

// Parameters and states are both looked up by this hash, so callers can compute an id once and
// reuse it.
int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

void Animator::Awake() {
    // Play or Advance may already have bound the animator; binding again would reset its
    // parameters and current state.
    if (!bound_) Bind();
}

void Animator::OnEnable() {
    Runtime::Current().System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Uses the lookup that can return null, so disabling also works when there is no animator
    // system.
    if (AnimatorSystem* system = Runtime::Current().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    if (entered_ && CurrentState()) {
        // Leaving the old machine: its state's behaviours hear of it before the new one binds.
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        // Copied, and run while controller_ still refers to the old controller, so that the
        // callbacks see the state being left.
        const auto behaviours = CurrentState()->behaviours;
        for (const auto& behaviour : behaviours)
            if (behaviour) behaviour->OnStateExit(*this, info, 0);
    }
    controller_ = Ref<AnimatorController>(controller);
    Bind();
}

// Rebuilds all runtime data from the controller: parameters return to their defaults and the
// default state becomes current. That state is not entered here; its enter callbacks wait for the
// next Advance, unless Play chooses a state first. With no controller, current_ stays -1 and
// Advance does nothing.
void Animator::Bind() {
    bound_ = true;
    parameters_.clear();
    states_.clear();
    anyState_.clear();
    current_ = -1;
    normalizedTime_ = 0;
    entered_ = false;
    // Tells any switch or event loop still running further up the call stack that its state is out
    // of date.
    ++switches_;
    const AnimatorController* controller = controller_.get();
    if (!controller) return;
    // Parameters and states must both be complete before Compile runs, because it resolves names
    // to indices in these lists. The first parameter with a given id wins.
    for (const AnimatorControllerParameter& p : controller->parameters) {
        const int id = StringToHash(p.name);
        if (FindParameter(id) >= 0) continue; // a duplicate, reported by the controller
        parameters_.push_back(Parameter{id, p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorState& s : controller->states)
        states_.push_back(State{StringToHash(s.name), {}});
    // states_ keeps the controller's order, so one index serves both lists.
    for (size_t i = 0; i < states_.size(); ++i)
        for (const AnimatorStateTransition& t : controller->states[i].transitions)
            states_[i].transitions.push_back(Compile(t));
    for (const AnimatorStateTransition& t : controller->anyStateTransitions)
        anyState_.push_back(Compile(t));
    current_ = controller->defaultStateIndex();
}

// Turns names into indices and decides once whether the transition can be used. An unusable one is
// kept but marked invalid.
Animator::Transition Animator::Compile(const AnimatorStateTransition& authored) const {
    Transition t;
    t.destination = FindState(StringToHash(authored.destination));
    t.hasExitTime = authored.hasExitTime;
    t.exitTime = authored.exitTime;
    // With neither an exit time nor a condition, a transition would hold at once, so it counts as
    // invalid.
    t.valid = t.destination >= 0 && (t.hasExitTime || !authored.conditions.empty());
    for (const AnimatorCondition& c : authored.conditions) {
        const int index = FindParameter(StringToHash(c.parameter));
        // The index may be -1 here. Holds tests `valid` before it reads any condition, so that
        // index is never used.
        t.conditions.push_back(Condition{index, c.mode, c.threshold});
        if (index < 0) {
            t.valid = false;
            continue;
        }
        const auto type = parameters_[static_cast<size_t>(index)].type;
        const bool flag =
            type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
        // If and IfNot fit only Bool and Trigger parameters, and the numeric modes only Float and
        // Int; a mismatch disables the whole transition.
        const bool flagMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        if (flag != flagMode) t.valid = false; // reported by the controller's validation
    }
    return t;
}

int Animator::FindParameter(int id) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].id == id) return static_cast<int>(i);
    return -1;
}

int Animator::FindState(int id) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].id == id) return static_cast<int>(i);
    return -1;
}

void Animator::Warn(int id, const std::string& message) const {
    // One warning per id, whatever the message, so a call repeated every frame does not flood the
    // log.
    if (warned_.insert(id).second) Log::Warning(ToString() + ": " + message, this);
}

Animator::Parameter* Animator::Writable(int id, AnimatorControllerParameterType type, const char* what) {
    // The cast is sound because this method is not const, so the parameter belongs to a modifiable
    // animator.
    return const_cast<Parameter*>(Readable(id, type, what));
}

// Checks both existence and type for the getters and setters. On null, setters do nothing and
// getters return 0 or false.
const Animator::Parameter* Animator::Readable(int id, AnimatorControllerParameterType type,
                                              const char* what) const {
    const int index = FindParameter(id);
    if (index < 0) {
        Warn(id, std::string(what) + ": there is no parameter with id " + std::to_string(id) +
                     ". Check the name against the controller's parameters.");
        return nullptr;
    }
    const Parameter& p = parameters_[static_cast<size_t>(index)];
    if (p.type != type) {
        Warn(id, std::string(what) + ": parameter '" + p.name + "' is a " + KindName(p.type) + ", not a " +
                     KindName(type) + ".");
        return nullptr;
    }
    return &p;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Writable(id, AnimatorControllerParameterType::Float, "SetFloat"))
        p->floatValue = value;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Readable(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->floatValue : 0;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Writable(id, AnimatorControllerParameterType::Int, "SetInteger")) p->intValue = value;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Readable(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->intValue : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Writable(id, AnimatorControllerParameterType::Bool, "SetBool")) p->boolValue = value;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Readable(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->boolValue;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = Writable(id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->boolValue = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Writable(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->boolValue = false;
}
// Unlike the getters, this stays silent and returns false for an unknown id or a parameter of
// another type.
bool Animator::IsTriggerSet(int id) const {
    const int index = FindParameter(id);
    return index >= 0 &&
           parameters_[static_cast<size_t>(index)].type == AnimatorControllerParameterType::Trigger &&
           parameters_[static_cast<size_t>(index)].boolValue;
}

const AnimatorState* Animator::CurrentState() const {
    const AnimatorController* controller = controller_.get();
    // The upper bound matters when the controller's state list was shortened after binding.
    if (!controller || current_ < 0 || static_cast<size_t>(current_) >= controller->states.size())
        return nullptr;
    return &controller->states[static_cast<size_t>(current_)];
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return layer == 0 && FindState(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorState* state = CurrentState();
    if (!state || layer != 0) return {};
    // The id comes from the bound copy, while length, speed and loop are read live from the
    // controller. Edits to those three apply without a rebind; edits to names or transitions need
    // one.
    return AnimatorStateInfo{states_[static_cast<size_t>(current_)].id, normalizedTime_, state->length,
                             state->speed, state->loop};
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Binding must come first, since the state lookup searches the bound list.
    if (!bound_) Bind();
    if (layer != 0 && layer != -1) {
        Log::Warning(ToString() + ": Play on layer " + std::to_string(layer) +
                         ", but animators have one layer (0).",
                     this);
        return;
    }
    const int state = FindState(stateNameHash);
    if (state < 0) {
        Warn(stateNameHash, "Play: there is no state with id " + std::to_string(stateNameHash) +
                                ". Check the name against the controller's states.");
        return;
    }
    // Without an explicit time, playing the state that is already running leaves it undisturbed.
    // Any other time, even 0, restarts it, with exit and enter callbacks.
    if (normalizedTime == kKeepTime) {
        if (state == current_ && entered_) return;
        normalizedTime = 0;
    }
    SwitchTo(state, normalizedTime);
}

void Animator::Rebind() {
    if (entered_ && CurrentState()) {
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        const auto behaviours = CurrentState()->behaviours;
        for (const auto& behaviour : behaviours)
            if (behaviour) behaviour->OnStateExit(*this, info, 0);
    }
    Bind();
}

// Runs the exit callbacks with the old state and time still in place, then moves to the new state
// and enters it. When nothing was entered yet, the exit step is skipped.
void Animator::SwitchTo(int state, float normalizedTime) {
    const Ref<Animator> self(this);
    if (entered_ && CurrentState()) {
        // Any nested switch or rebind raises the counter again. If an exit callback plays another
        // state, that newer request wins and this one is dropped before it overwrites current_.
        const uint64_t switches = ++switches_;
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        // A copy of the list: a behaviour may rebind the animator or edit the controller.
        const auto behaviours = CurrentState()->behaviours;
        for (const auto& behaviour : behaviours) {
            if (behaviour) behaviour->OnStateExit(*this, info, 0);
            if (!self || switches != switches_) return; // a behaviour switched elsewhere or destroyed us
        }
    }
    current_ = state;
    normalizedTime_ = normalizedTime;
    Enter();
}

void Animator::Enter() {
    const Ref<Animator> self(this);
    const uint64_t switches = ++switches_;
    // Set before the callbacks, so that a behaviour playing its own state without an explicit time
    // returns at once instead of entering it again.
    entered_ = true;
    const AnimatorState* state = CurrentState();
    if (!state) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    const auto behaviours = state->behaviours;
    for (const auto& behaviour : behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this, info, 0);
        if (!self || switches != switches_) return;
    }
}

bool Animator::Holds(const Transition& transition) const {
    if (!transition.valid) return false;
    // Normalised time is not wrapped when a state loops, so an exit time of 0.9 holds at 0.9 and
    // at every later time, such as 2.1.
    if (transition.hasExitTime && normalizedTime_ < transition.exitTime) return false;
    for (const Condition& c : transition.conditions) {
        const Parameter& p = parameters_[static_cast<size_t>(c.parameter)];
        // Int values are compared as floats because the threshold is one; for flags this value
        // goes unused.
        const float value = p.type == AnimatorControllerParameterType::Int ? float(p.intValue) : p.floatValue;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = p.boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !p.boolValue;
            break;
        case AnimatorConditionMode::Greater:
            ok = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = value != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Does one frame's work in a fixed order: enter the state if needed, move the time, fire events,
// then test transitions. Events therefore fire before a transition can leave the state.
void Animator::Advance(float seconds) {
    const Ref<Animator> self(this);
    if (!bound_) Bind();
    if (!CurrentState()) return;
    if (!entered_) {
        Enter();
        // An enter callback may have destroyed the animator or removed its controller. If it only
        // switched state, the new state is advanced in this same call.
        if (!self || !CurrentState()) return;
    }
    const AnimatorState& state = *CurrentState();
    const float from = normalizedTime_;
    const float rate = speed_ * state.speed;
    // With a length of 2 and a rate of 1, half a second adds 0.25. A state without length jumps to
    // at least 1 as soon as the rate is nonzero, so its exit times up to 1 are met immediately.
    const float to =
        state.length > 0 ? from + seconds * rate / state.length : (rate != 0 ? std::max(from, 1.0f) : from);
    // An event at 0 fires on the first advance that leaves 0, not on every frame a held state sits there.
    const bool fresh = from == 0 && to > from;
    // Stored before events fire, so receivers that ask for the state info see the new time.
    normalizedTime_ = to;
    const uint64_t switches = switches_;
    FireEvents(from, to, fresh);
    if (!self || switches != switches_) return; // an event switched the state or destroyed the animator

    // Clears only the triggers named by the transition being taken; others stay set for later.
    // Clearing comes before the switch, so a trigger set again by a callback is not lost.
    auto take = [&](const Transition& transition) {
        for (const Condition& c : transition.conditions) {
            Parameter& p = parameters_[static_cast<size_t>(c.parameter)];
            if (p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
        }
        SwitchTo(transition.destination, 0);
    };
    // These come before the state's own transitions. Skipping the current state as destination
    // keeps a condition that stays true from restarting it on every advance; a state's own
    // transition may still lead back to itself.
    for (const Transition& transition : anyState_)
        if (transition.destination != current_ && Holds(transition)) return take(transition);
    const std::vector<Transition> own = states_[static_cast<size_t>(current_)].transitions;
    for (const Transition& transition : own)
        if (Holds(transition)) return take(transition);
}

// Fires events in the range after `from` up to and including `to`, so an event on the border
// between two advances fires once. Time running backwards fires nothing.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState* state = CurrentState();
    if (!state || state->events.empty() || to < from) return;
    // Copied: a receiver may edit the controller; events of one advance fire in time order.
    std::vector<AnimationEvent> events = state->events;
    // The stable sort keeps the authored order for events at the same time.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Each pass is one run through a looping state, starting at a whole number. Without looping
    // only pass 0 exists, so nothing repeats after time 1.
    const int firstPass = state->loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastPass =
        state->loop ? std::min(static_cast<int>(std::floor(to)), firstPass + kMaxLoopsPerAdvance) : 0;
    const Ref<Animator> self(this);
    const uint64_t switches = switches_;
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& event : events) {
            // Going from 0.8 to 1.3, an event at 0.1 is skipped in pass 0 as 0.1 and fires in pass
            // 1 as 1.1.
            const float at = float(pass) + event.time;
            if (!(at > from || (includeFrom && at == from)) || at > to) continue;
            Dispatch(event);
            if (!self || switches != switches_) return;
        }
}

void Animator::Dispatch(const AnimationEvent& event) {
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < entity().componentCount(); ++i)
        receivers.emplace_back(&entity().componentAt(i));
    bool received = false;
    // A snapshot: a receiver may add or remove components.
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.get();
        // The reference is empty when an earlier receiver destroyed this component.
        if (!component) continue;
        const TypeInfo* type = TypeRegistry::Instance().Find(component->typeName());
        if (!type) continue;
        for (const OperationInfo* op : type->FindOperations(event.functionName)) {
            bool called = false;
            // Parameter kinds are tried in the order int, float, string, object, each only if the
            // previous call reported failure. If none fits, the next overload is tried.
            if (op->parameters().empty())
                called = op->InvokeWithoutArguments(*component);
            else if (op->Invoke(*component, event.intParameter) ||
                     op->Invoke(*component, event.floatParameter) ||
                     op->Invoke(*component, event.stringParameter))
                called = true;
            else if (op->TakesObject() && op->AcceptsObject(event.objectReferenceParameter.get()))
                called = op->InvokeWithObject(*component, event.objectReferenceParameter.get());
            if (called) {
                received = true;
                break; // one overload per component, the most derived that fits
            }
        }
    }
    // Testing `received` first means that no member is touched after a receiver ran, which may
    // have destroyed this animator. The error appears once per function name.
    if (!received && reportedEvents_.insert(event.functionName).second)
        Log::Error("AnimationEvent '" + event.functionName + "' on " + ToString() +
                       " has no receiver. Add a component with an operation " + event.functionName + " to " +
                       entity().name() + ", or remove the event.",
                   this);
}

} // namespace Engine
