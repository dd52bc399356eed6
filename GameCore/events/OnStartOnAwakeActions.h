#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Invokes `OnAwake` when created and `OnStart` on its first frame.
class OnStartOnAwakeActions : public Engine::Component {
public:
    SceneEventVoid OnAwake;
    SceneEventVoid OnStart;
    bool debug = false;
    static void Describe(Engine::TypeBuilder<OnStartOnAwakeActions>& t);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameCore
