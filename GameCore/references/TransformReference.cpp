/*
 * Reads and moves the referenced transform, from the constant or the linked variable alike. With
 * no transform, both methods log an error, and reading then falls back to a default vector.
 */
#include "GameCore/references/TransformReference.h"

#include "engine/log/Log.h"

namespace GameCore {

Engine::Vector3 TransformReference::position() const {
    if (Engine::Transform* transform = value()) return transform->position();
    Engine::Log::Error("TransformReference.position: no transform is referenced.");
    return Engine::Vector3();
}

void TransformReference::SetPosition(const Engine::Vector3& position) {
    if (Engine::Transform* transform = value())
        transform->SetPosition(position);
    else
        Engine::Log::Error("TransformReference.SetPosition: no transform is referenced; nothing moved.");
}

} // namespace GameCore
