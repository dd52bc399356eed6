#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace GameCore {

/// Invokes `onApplicationPause` with true when the application pauses and false when it resumes.
class OnApplicationPauseSceneEvent : public Engine::Component {
public:
    void OnApplicationPause(bool paused) override;

    SceneEventBool onApplicationPause;
    bool debug = false;
    std::string log; ///< the accumulated debug text
    static void Describe(Engine::TypeBuilder<OnApplicationPauseSceneEvent>& t);
};

} // namespace GameCore
