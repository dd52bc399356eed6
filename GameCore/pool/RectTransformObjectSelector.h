#pragma once

#include "GameCore/pool/RectTransformObject.h"
#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One authored entry of a `RectTransformObjectSelector<T>`.
template <class T>
struct RectTransformObjectTypeData : TypeData<T, Engine::Ref<RectTransformObject>> {
    static void Describe(Engine::TypeBuilder<RectTransformObjectTypeData>& t) {
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, data);
    }
};

/// A component selecting a rect transform object by a key of a game enumeration `T`. A game module registers
/// each instantiation it uses, with its entry record.
template <class T>
class RectTransformObjectSelector : public AEnumDataSelectorComponent<T, Engine::Ref<RectTransformObject>> {
public:
    std::vector<TypeData<T, Engine::Ref<RectTransformObject>>> Datas() const override {
        return {datas.begin(), datas.end()};
    }

    std::vector<RectTransformObjectTypeData<T>> datas;

    static void Describe(Engine::TypeBuilder<RectTransformObjectSelector>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, datas);
    }
};

} // namespace GameCore
