#include "GameCore/selectors/StringStringSelector.h"

namespace GameCore {

void StringStringTypeData::Describe(Engine::TypeBuilder<StringStringTypeData>& t) {
    t.Field("type", &StringStringTypeData::type);
    t.Field("data", &StringStringTypeData::data);
}

std::vector<TypeData<std::string, std::string>> StringStringSelector::Datas() const {
    return {datas.begin(), datas.end()};
}

void StringStringSelector::Describe(Engine::TypeBuilder<StringStringSelector>& t) {
    t.Base<ASelectorAsset>();
    t.Field("datas", &StringStringSelector::datas);
}

} // namespace GameCore
