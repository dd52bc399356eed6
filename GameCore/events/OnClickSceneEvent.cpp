/*
 * Forwards a click to two scene events; the pointer data is dropped, and the entity passed is the
 * component's own.
 */
#include "GameCore/events/OnClickSceneEvent.h"

#include "engine/core/Entity.h"

namespace GameCore {

void OnClickSceneEvent::OnPointerClick(Engine::PointerEventData&) {
    _onClick.Invoke();
    _onClickWithEntity.Invoke(&entity());
}

void OnClickSceneEvent::Describe(Engine::TypeBuilder<OnClickSceneEvent>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _onClick);
    ENGINE_FIELD(t, _onClickWithEntity);
}

} // namespace GameCore
