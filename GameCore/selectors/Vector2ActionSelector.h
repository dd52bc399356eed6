#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/selectors/AEnumDataSelectorAsset.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One authored entry of a `Vector2ActionSelector`.
struct Vector2SceneEventTypeData : TypeData<Engine::Vector2, SceneEventVoid> {
    static void Describe(Engine::TypeBuilder<Vector2SceneEventTypeData>& t);
};

/// A data asset selecting a scene event by an exact 2D vector. Its values point at the authored
/// events, valid while `datas` is unchanged.
class Vector2ActionSelector final : public AEnumDataSelectorAsset<Engine::Vector2, SceneEventVoid*> {
public:
    std::vector<TypeData<Engine::Vector2, SceneEventVoid*>> Datas() const override;
    /// Invokes the scene event of the key; a key without an entry does nothing.
    void Invoke(Engine::Vector2 key);

    std::vector<Vector2SceneEventTypeData> datas;

    static void Describe(Engine::TypeBuilder<Vector2ActionSelector>& t);
};

} // namespace GameCore
