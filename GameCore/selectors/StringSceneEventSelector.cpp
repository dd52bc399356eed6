/*
 * Presents authored string and event pairs as entries whose values point into `datas`, so that
 * invoking by key fires the authored event itself, not a copy.
 */
#include "GameCore/selectors/StringSceneEventSelector.h"

namespace GameCore {

void StringSceneEventTypeData::Describe(Engine::TypeBuilder<StringSceneEventTypeData>& t) {
    ENGINE_FIELD(t, type);
    ENGINE_FIELD(t, data);
}

// This method is const and so sees const events; the cast is what lets callers invoke them through
// the returned pointers.
std::vector<TypeData<std::string, SceneEventVoid*>> StringSceneEventSelector::Datas() const {
    std::vector<TypeData<std::string, SceneEventVoid*>> entries;
    // The dictionary hands out the authored events themselves, as the wiring expects.
    for (const StringSceneEventTypeData& entry : datas)
        entries.push_back({{}, entry.type, const_cast<SceneEventVoid*>(&entry.data)});
    return entries;
}

void StringSceneEventSelector::Invoke(std::string key) {
    // The null test covers a key without an entry.
    if (SceneEventVoid* sceneEvent = GetData(key)) sceneEvent->Invoke();
}

void StringSceneEventSelector::Describe(Engine::TypeBuilder<StringSceneEventSelector>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, datas);
    t.Operation<std::string>("Invoke", &StringSceneEventSelector::Invoke);
}

} // namespace GameCore
