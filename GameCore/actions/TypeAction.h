#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/ASavableVariable.h"
#include "GameCore/variables/EnumScriptable.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One entry of an `EnumActionSelector`: an enumeration asset and the scene event it selects.
struct TypeAction {
    Engine::Ref<EnumScriptable> type;
    SceneEventVoid action;

    static void Describe(Engine::TypeBuilder<TypeAction>& t) {
        ENGINE_FIELD(t, type);
        ENGINE_FIELD(t, action);
    }
};

} // namespace GameCore
