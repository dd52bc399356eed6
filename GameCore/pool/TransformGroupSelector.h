#pragma once

#include "GameCore/pool/TransformGroup.h"
#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One authored entry of a `TransformGroupSelector<T>`.
template <class T>
struct TransformGroupTypeData : TypeData<T, Engine::Ref<TransformGroup>> {
    static void Describe(Engine::TypeBuilder<TransformGroupTypeData>& t) {
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, data);
    }
};

/// A component selecting a transform group by a key of a game enumeration `T`. A game module registers
/// each instantiation it uses, with its entry record.
template <class T>
class TransformGroupSelector : public AEnumDataSelectorComponent<T, Engine::Ref<TransformGroup>> {
public:
    std::vector<TypeData<T, Engine::Ref<TransformGroup>>> Datas() const override {
        return {datas.begin(), datas.end()};
    }

    std::vector<TransformGroupTypeData<T>> datas;

    static void Describe(Engine::TypeBuilder<TransformGroupSelector>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, datas);
    }
};

} // namespace GameCore
