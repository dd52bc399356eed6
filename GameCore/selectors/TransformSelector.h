#pragma once

#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One authored entry of a `TransformSelector<T>`.
template <class T>
struct TransformTypeData : TypeData<T, Engine::Ref<Engine::Transform>> {
    static void Describe(Engine::TypeBuilder<TransformTypeData>& t) {
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, data);
    }
};

/// A component selecting a transform by a key of a game enumeration `T`. A game module registers
/// each instantiation it uses, with its entry record.
template <class T>
class TransformSelector : public AEnumDataSelectorComponent<T, Engine::Ref<Engine::Transform>> {
public:
    std::vector<TypeData<T, Engine::Ref<Engine::Transform>>> Datas() const override {
        return {datas.begin(), datas.end()};
    }

    std::vector<TransformTypeData<T>> datas;

    static void Describe(Engine::TypeBuilder<TransformSelector>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, datas);
    }
};

} // namespace GameCore
