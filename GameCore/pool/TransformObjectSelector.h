#pragma once

#include "GameCore/pool/TransformObject.h"
#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One authored entry of a `TransformObjectSelector<T>`.
template <class T>
struct TransformObjectTypeData : TypeData<T, Engine::Ref<TransformObject>> {
    static void Describe(Engine::TypeBuilder<TransformObjectTypeData>& t) {
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, data);
    }
};

/// A component selecting a transform object by a key of a game enumeration `T`. A game module registers
/// each instantiation it uses, with its entry record.
template <class T>
class TransformObjectSelector : public AEnumDataSelectorComponent<T, Engine::Ref<TransformObject>> {
public:
    std::vector<TypeData<T, Engine::Ref<TransformObject>>> Datas() const override {
        return {datas.begin(), datas.end()};
    }

    std::vector<TransformObjectTypeData<T>> datas;

    static void Describe(Engine::TypeBuilder<TransformObjectSelector>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, datas);
    }
};

} // namespace GameCore
