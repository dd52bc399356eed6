#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace QuestEngine {

/// Put on a button that a tutorial step lifts above its backdrop: a pointer click on the entity
/// raises `onClick` (beside whatever the button itself does).
class TutorialButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// Adds a callback to `onClick`; the token removes it.
    Engine::DelegateToken AddListener(std::function<void()> callback) {
        return onClick.AddListener(std::move(callback));
    }
    /// Removes a callback added with AddListener; false when the token is unknown.
    bool RemoveListener(Engine::DelegateToken token) { return onClick.RemoveListener(token); }
    /// Destroys this component (at the end of the frame).
    void Delete();

    void OnPointerClick(Engine::PointerEventData& data) override;

    GameCore::SceneEventVoid onClick;

    static void Describe(Engine::TypeBuilder<TutorialButton>& t);
};

} // namespace QuestEngine
