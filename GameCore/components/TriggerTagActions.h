#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventEntity.h"
#include "GameCore/references/StringReference.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace GameCore {

/// One reaction of `TriggerTagActions`: its action runs with the entity that touched the trigger, when
/// that entity carries `Tag`.
struct TagAction {
    StringReference Tag{"Player"};
    SceneEventEntity action;

    static void Describe(Engine::TypeBuilder<TagAction>& t) {
        ENGINE_FIELD(t, Tag);
        ENGINE_FIELD(t, action);
    }
};

/// One inside-state reaction of `TriggerTagActions`: its action runs with true when an entity carrying
/// `Tag` enters the trigger and with false when one leaves.
struct TagActionInside {
    StringReference Tag{"Player"};
    SceneEventBool action;

    static void Describe(Engine::TypeBuilder<TagActionInside>& t) {
        ENGINE_FIELD(t, Tag);
        ENGINE_FIELD(t, action);
    }
};

/// Routes the trigger contacts of the colliders on its entity by the tag of the entity that touched
/// them: on an enter, every `OnEnterTrigger` entry whose tag matches, then every matching
/// `OnInsideTrigger` entry with true; on an exit, `OnExitTrigger` and then `OnInsideTrigger` with false.
class TriggerTagActions : public Engine::Component {
public:
    std::vector<TagAction> OnEnterTrigger;
    std::vector<TagAction> OnExitTrigger;
    std::vector<TagActionInside> OnInsideTrigger;

    static void Describe(Engine::TypeBuilder<TriggerTagActions>& t);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Route(Engine::Collider& other, std::vector<TagAction>& actions, bool inside);
};

} // namespace GameCore
