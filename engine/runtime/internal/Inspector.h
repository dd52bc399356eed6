#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

class Entity;
class Object;

/// Debug inspection through the type registry: every registered field of an object (with those of its
/// bases), as content JSON; references appear as their objects' text forms.
[[nodiscard]] nlohmann::json Inspect(const Object& object);
/// An entity with its pose, its components' fields and its children, recursively.
[[nodiscard]] nlohmann::json InspectTree(const Entity& entity);

} // namespace Engine
