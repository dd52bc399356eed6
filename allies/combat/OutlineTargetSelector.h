#pragma once

#include "engine/core/Component.h"
#include "engine/packages/Outline.h"

namespace QuestEngine {

/// Lights the outline of the target reported found and turns off the last lit one when a target is
/// reported lost (whichever target is passed: it follows a single selection).
class OutlineTargetSelector : public Engine::Component {
public:
    /// Takes the target's outline (possibly none) as the current one and enables it.
    void OnTargetFound(Engine::Entity* target);
    /// Disables the current outline, if any.
    void OnTargetLost(Engine::Entity* target);

    [[nodiscard]] Engine::Outline* currentOutline() const { return _currentOutline.get(); }

    static void Describe(Engine::TypeBuilder<OutlineTargetSelector>& t);

private:
    Engine::Ref<Engine::Outline> _currentOutline;
};

} // namespace QuestEngine
