#include "engine/core/EngineTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {
struct EntityOperations {
    static void Describe(TypeBuilder<Entity>& t) {
        t.Base<Object>();
        t.Operation("SetActive", &Entity::SetActive);
        t.Operation("SetTag", &Entity::SetTag);
    }
};
struct ComponentOperations {
    static void Describe(TypeBuilder<Component>& t) {
        t.Base<Object>();
        t.Property("enabled", &Component::SetEnabled);
    }
};
} // namespace

void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    if (registry.Find<Object>()) return;
    registry.Register<Object>("Engine.Object").isAbstract = true;
    TypeBuilder<Entity> entity(registry.Register<Entity>("Engine.Entity"), registry);
    EntityOperations::Describe(entity);
    TypeBuilder<Component> component(registry.Register<Component>("Engine.Component"), registry);
    ComponentOperations::Describe(component);
    registry.Register<Component>("Engine.Component").isAbstract = true;
    registry.Register<Component>("Engine.Component").createObject = nullptr;
    TypeBuilder<Transform>(registry.Register<Transform>("Engine.Transform"), registry).Base<Component>();
    TypeBuilder<Asset>(registry.Register<Asset>("Engine.Asset"), registry).Base<Object>();
    registry.Register<Asset>("Engine.Asset").isAbstract = true;
    registry.Register<Asset>("Engine.Asset").createObject = nullptr;
    TypeBuilder<TextAsset>(registry.Register<TextAsset>("Engine.TextAsset"), registry).Base<Asset>();
}

} // namespace Engine
