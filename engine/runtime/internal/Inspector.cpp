/*
 * Turns live objects into JSON by walking their type descriptors. InspectTree writes an entity's
 * own state, passes its transform and components through Inspect, then recurses into the children,
 * so the output nests as the entity tree does.
 */
#include "engine/runtime/internal/Inspector.h"

#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/internal/FieldCodec.h"

namespace Engine {

nlohmann::json Inspect(const Object& object) {
    nlohmann::json out = {{"type", std::string(object.typeName())}, {"name", object.name()}};
    const TypeInfo* type = TypeRegistry::Instance().Find(object.typeName());
    auto* self =
        const_cast<Object*>(&object); // field accessors take the object as `self`; nothing is written
    // Goes from the object's own type up to its bases. When the registry finds no type the loop is
    // skipped and the result has just the type and name. A base field assigned later replaces an
    // entry of the same name.
    for (const TypeInfo* t = type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            out[field.name] = detail::DumpField(*field.descriptor, field.access(self));
    return out;
}

nlohmann::json InspectTree(const Entity& entity) {
    nlohmann::json out = {{"name", entity.name()},
                          {"tag", entity.tag()},
                          {"layer", entity.layer()},
                          {"active", entity.activeSelf()},
                          {"transform", Inspect(entity.transform())}};
    nlohmann::json components = nlohmann::json::array();
    for (size_t i = 0; i < entity.componentCount(); ++i) {
        nlohmann::json component = Inspect(entity.componentAt(i));
        // Inspect returns an object with the registered fields, so this flag is set on top of
        // them.
        component["enabled"] = entity.componentAt(i).enabled();
        components.push_back(std::move(component));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < entity.childCount(); ++i)
        children.push_back(InspectTree(entity.childAt(i)));
    out["children"] = std::move(children);
    return out;
}

} // namespace Engine
