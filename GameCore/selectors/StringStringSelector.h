#pragma once

#include "GameCore/selectors/AEnumDataSelectorAsset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// One authored entry of a `StringStringSelector`.
struct StringStringTypeData : TypeData<std::string, std::string> {
    static void Describe(Engine::TypeBuilder<StringStringTypeData>& t);
};

/// A data asset selecting a string by a string key.
class StringStringSelector final : public AEnumDataSelectorAsset<std::string, std::string> {
public:
    std::vector<TypeData<std::string, std::string>> Datas() const override;

    std::vector<StringStringTypeData> datas;

    static void Describe(Engine::TypeBuilder<StringStringSelector>& t);
};

} // namespace GameCore
