/*
 * Decides whether a widget may react: its own state comes first, then the canvas groups from its
 * own entity up to the root, where one enabled group that refuses is enough.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!isActiveAndEnabled() || !interactable_) return false;
    for (const Entity* e = &entity(); e; e = e->parent())
        for (const CanvasGroup* group : e->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable()) return false;
    return true;
}

} // namespace Engine
