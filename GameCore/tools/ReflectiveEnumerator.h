#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// Reflection over the registered types (not used by the game itself).
namespace GameCore::Utils::ReflectiveEnumerator {

/// One new default-constructed instance of every concrete registered type derived from `T` (`T`
/// included when concrete), in registration order. Objects made so are owned by the caller, not by
/// a runtime. Empty when `T` is not registered.
template <class T>
[[nodiscard]] std::vector<std::unique_ptr<T>> GetEnumerableOfType() {
    static_assert(std::has_virtual_destructor_v<T>, "the caller deletes the instances through T");
    std::vector<std::unique_ptr<T>> made;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* base = registry.template Find<T>();
    if (!base) return made;
    for (const auto& type : registry.types()) {
        if (!type->IsA(*base)) continue;
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (type->createObject) made.emplace_back(dynamic_cast<T*>(type->createObject()));
        } else if (type->createRecord) {
            made.emplace_back(static_cast<T*>(type->SelfAs(type->createRecord(), *base)));
        }
    }
    return made;
}

/// The short class names of the concrete registered types derived from `T`, in registration order.
template <class T>
[[nodiscard]] std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* base = registry.template Find<T>();
    if (!base) return names;
    for (const auto& type : registry.types()) {
        if (!type->IsA(*base) || type->isAbstract) continue;
        const size_t dot = type->name.rfind('.');
        names.push_back(dot == std::string::npos ? type->name : type->name.substr(dot + 1));
    }
    return names;
}

} // namespace GameCore::Utils::ReflectiveEnumerator
