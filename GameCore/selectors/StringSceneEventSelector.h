#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// One authored entry of a `StringSceneEventSelector`.
struct StringSceneEventTypeData : TypeData<std::string, SceneEventVoid> {
    static void Describe(Engine::TypeBuilder<StringSceneEventTypeData>& t);
};

/// A component selecting a scene event by a string key. Its values point at the authored events,
/// valid while `datas` is unchanged.
class StringSceneEventSelector final : public AEnumDataSelectorComponent<std::string, SceneEventVoid*> {
public:
    std::vector<TypeData<std::string, SceneEventVoid*>> Datas() const override;
    /// Invokes the scene event of the key; a key without an entry does nothing.
    void Invoke(std::string key);

    std::vector<StringSceneEventTypeData> datas;

    static void Describe(Engine::TypeBuilder<StringSceneEventSelector>& t);
};

} // namespace GameCore
