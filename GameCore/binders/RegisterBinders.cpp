/*
 * Gives each binder component its registered string name; a new binder needs its include and a
 * line here, after any base it names, for this function to register it.
 */
#include "GameCore/binders/RegisterBinders.h"

#include "GameCore/binders/IntVariableTextSetter.h"
#include "GameCore/binders/RectTransformVariableSetter.h"
#include "GameCore/binders/TransformVariableSetter.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterBinders(Engine::TypeRegistry& registry) {
    registry.Register<TransformVariableSetter>("GameCore.TransformVariableSetter");
    registry.Register<RectTransformVariableSetter>("GameCore.RectTransformVariableSetter");
    registry.Register<IntVariableTextSetter>("GameCore.IntVariableTextSetter");
}

} // namespace GameCore
