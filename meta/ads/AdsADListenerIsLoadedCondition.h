#pragma once

#include "GameCore/conditions/ACondition.h"
#include "engine/object/Ref.h"
#include "meta/ads/AdsADListener.h"

namespace QuestEngine {

/// True while the SDK has an ad of the listener's type ready.
class AdsADListenerIsLoadedCondition : public GameCore::ACondition {
public:
    [[nodiscard]] bool Value() override {
        return _listener ? _listener->IsLoaded() : MissingField("_listener");
    }

    Engine::Ref<AdsADListener> _listener;

    static void Describe(Engine::TypeBuilder<AdsADListenerIsLoadedCondition>& t) {
        t.Base<GameCore::ACondition>();
        ENGINE_FIELD(t, _listener);
    }
};

} // namespace QuestEngine
