/*
 * Maps 2D vectors to authored scene events held in an asset, with entries that point into `datas`
 * instead of copying the events.
 */
#include "GameCore/selectors/Vector2ActionSelector.h"

namespace GameCore {

void Vector2SceneEventTypeData::Describe(Engine::TypeBuilder<Vector2SceneEventTypeData>& t) {
    ENGINE_FIELD(t, type);
    ENGINE_FIELD(t, data);
}

// Adding or removing records can move the events in memory, so pointers from an earlier call must
// not outlive such a change.
std::vector<TypeData<Engine::Vector2, SceneEventVoid*>> Vector2ActionSelector::Datas() const {
    std::vector<TypeData<Engine::Vector2, SceneEventVoid*>> entries;
    // The dictionary hands out the authored events themselves, as the wiring expects.
    for (const Vector2SceneEventTypeData& entry : datas)
        entries.push_back({{}, entry.type, const_cast<SceneEventVoid*>(&entry.data)});
    return entries;
}

void Vector2ActionSelector::Invoke(Engine::Vector2 key) {
    // The match is exact: a key of (0.5, 1) does not find an entry authored at (0.5, 1.01).
    if (SceneEventVoid* sceneEvent = GetData(key)) sceneEvent->Invoke();
}

void Vector2ActionSelector::Describe(Engine::TypeBuilder<Vector2ActionSelector>& t) {
    t.Base<ASelectorAsset>();
    ENGINE_FIELD(t, datas);
    t.Operation<Engine::Vector2>("Invoke", &Vector2ActionSelector::Invoke);
}

} // namespace GameCore
