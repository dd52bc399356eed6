/*
 * Provides a component that writes down the hooks it receives, so that tests can compare their
 * order. Tests point the static journal at a list of their own and may attach functions that act
 * inside a hook.
 */
#pragma once

#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// Appends every hook it receives to a shared journal as "<entity>.<hook>".
class Recorder : public Component {
public:
    // Shared by all recorders and not owned; while it is null, hooks are not written down.
    static inline std::vector<std::string>* journal = nullptr;
    std::string label;                      // written instead of the entity name when set
    std::function<void(Recorder&)> onAwake; // extra behaviour inside a hook
    std::function<void(Recorder&)> onEnable;
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;

    static void Describe(TypeBuilder<Recorder>& t) {
        t.Base<Component>();
        t.Field("label", &Recorder::label);
        t.Operation("Ping", &Recorder::Ping);
    }
    void Ping() { Write("Ping"); }

protected:
    void Awake() override {
        // Written before the extra behaviour runs, so that hooks set off by it come later in the
        // journal.
        Write("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        Write("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { Write("Start"); }
    void Update() override {
        // Counted first, so that onUpdate sees 1 during the first frame.
        ++updates;
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        if (journal) journal->push_back((label.empty() ? entity().name() : label) + "." + hook);
    }
};

// Both fixtures call this once their runtime is up and before they add a recorder.
inline void RegisterRecorder() {
    TypeRegistry::Instance().Register<Recorder>("Tests.Recorder");
}

} // namespace Engine::Testing
