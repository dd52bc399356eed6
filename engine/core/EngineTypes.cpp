/*
 * Describes entities, components and assets to the type registry and registers them under their
 * `Engine.` names. `Object` goes in first, as the base the descriptions here lead back to, and its
 * presence also marks the whole set as registered.
 */
#include "engine/core/EngineTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void Entity::Describe(TypeBuilder<Entity>& t) {
    t.Base<Object>();
    t.Operation("SetActive", &Entity::SetActive);
    t.Operation("SetTag", &Entity::SetTag);
}

void Component::Describe(TypeBuilder<Component>& t) {
    t.Base<Object>().Abstract();
    t.Property("enabled", &Component::SetEnabled);
}

void Asset::Describe(TypeBuilder<Asset>& t) {
    t.Base<Object>().Abstract();
}

void TextAsset::Describe(TypeBuilder<TextAsset>& t) {
    t.Base<Asset>();
}

void RegisterEngineTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    if (registry.Find<Object>()) return;
    // The builder is made by hand on the entry just registered, to mark `Object` abstract.
    TypeBuilder<Object>(registry.Register<Object>("Engine.Object"), registry).Abstract();
    registry.Register<Entity>("Engine.Entity");
    registry.Register<Component>("Engine.Component");
    registry.Register<Transform>("Engine.Transform");
    registry.Register<Asset>("Engine.Asset");
    registry.Register<TextAsset>("Engine.TextAsset");
}

} // namespace Engine
