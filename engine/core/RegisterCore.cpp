/*
 * Registers the core types under `Engine.` names, with Component ahead of Transform and Asset
 * ahead of TextAsset, which build on them. Only Object is also marked abstract here, through a
 * TypeBuilder.
 */
#include "engine/core/RegisterCore.h"

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterCore(TypeRegistry& registry) {
    TypeBuilder<Object>(registry.Register<Object>("Engine.Object"), registry).Abstract();
    registry.Register<Entity>("Engine.Entity");
    registry.Register<Component>("Engine.Component");
    registry.Register<Transform>("Engine.Transform");
    registry.Register<Asset>("Engine.Asset");
    registry.Register<TextAsset>("Engine.TextAsset");
}

} // namespace Engine
