#include "GameCore/tools/Tools.h"

#include "engine/core/Entity.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

#include <string>

namespace GameCore::Tools {

namespace {

// A free coroutine, so that the action lives in the coroutine frame and not in a temporary lambda.
Engine::Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Engine::WaitSeconds(seconds);
    if (action) action();
}

void CollectActiveChildren(const Engine::Transform& parent, std::vector<Engine::Transform*>& found) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Engine::Transform& child = parent.GetChild(i);
        if (!child.entity().activeSelf()) continue;
        found.push_back(&child);
        CollectActiveChildren(child, found);
    }
}

} // namespace

Engine::RoutineHandle DelayAction(Engine::Component& component, float seconds, std::function<void()> action) {
    return component.StartRoutine(WaitThenCall(seconds, std::move(action)));
}

std::vector<Engine::Transform*> GetChilds(const Engine::Transform& transform) {
    std::vector<Engine::Transform*> found;
    CollectActiveChildren(transform, found);
    return found;
}

void Destroy(Engine::Object* object) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent(); runtime && object) runtime->Destroy(object);
}

void SetBool(std::string_view key, bool flag) {
    Engine::Runtime::Current().prefs().SetInt(key, flag ? 1 : 0);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // A key holding another kind of value reads as the default, as a missing one does.
    return Engine::Runtime::Current().prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}

} // namespace GameCore::Tools
