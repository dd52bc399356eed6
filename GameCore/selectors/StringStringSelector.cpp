/*
 * Hands the authored string pairs to the selector base as plain key/value entries.
 */
#include "GameCore/selectors/StringStringSelector.h"

namespace GameCore {

void StringStringTypeData::Describe(Engine::TypeBuilder<StringStringTypeData>& t) {
    ENGINE_FIELD(t, type);
    ENGINE_FIELD(t, data);
}

std::vector<TypeData<std::string, std::string>> StringStringSelector::Datas() const {
    // Each record is sliced to its TypeData base, copying both strings.
    return {datas.begin(), datas.end()};
}

void StringStringSelector::Describe(Engine::TypeBuilder<StringStringSelector>& t) {
    t.Base<ASelectorAsset>();
    ENGINE_FIELD(t, datas);
}

} // namespace GameCore
