#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Invokes `OnStart` on its first frame.
class OnStartSceneEvent : public Engine::Component {
public:
    SceneEventVoid OnStart;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnStartSceneEvent>& t);

protected:
    void Start() override;
};

} // namespace GameCore
