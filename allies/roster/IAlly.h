#pragma once

#include <string>

namespace Engine {
class Transform;
}

/// An animal that can be tamed and then follows the player (a partner or a child).
class IAlly {
public:
    virtual ~IAlly() = default;
    /// The ally's transform.
    [[nodiscard]] virtual Engine::Transform* transform() = 0;
    /// Turns the animal into a companion that follows `target`.
    virtual void Tame(Engine::Transform* target) = 0;
    /// Whether `Tame` has been carried out.
    [[nodiscard]] virtual bool IsTamed() = 0;
    /// Shows the given name and a role title (partner or child) above the animal.
    virtual void SetName(const std::string& name, bool isChild) = 0;
};
