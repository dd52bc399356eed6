#pragma once

#include "GameCore/events/SceneEventEntity.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

namespace GameCore {

/// When its UI element is clicked: invokes `_onClick`, then `_onClickWithEntity` with its own entity.
class OnClickSceneEvent : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;

    SceneEventVoid _onClick;
    SceneEventEntity _onClickWithEntity;
    static void Describe(Engine::TypeBuilder<OnClickSceneEvent>& t);
};

} // namespace GameCore
