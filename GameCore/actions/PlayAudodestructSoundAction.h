#pragma once

#include "GameCore/actions/GameAction.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/media/AudioClip.h"
#include "engine/routines/Routine.h"

namespace GameCore {

class PoolVariable;
class SpawnedObject;

/// Plays a clip on a pooled sound object (key "Sound") at the given entity, and returns the object to
/// the pool once the clip's length has passed in scaled game time, raising `_onComplete` first.
/// Deactivating or returning the object early cancels that cleanup. A pooled object without an audio
/// source is returned at once, with an error.
class PlayAudodestructSoundAction : public GameAction {
public:
    /// The pool key of the sound objects.
    static constexpr const char* SoundKey = "Sound";

    void Play(Engine::Entity* entity);

    void InvokeWithGO(Engine::Entity* entity) override { Play(entity); }
    /// Nothing: a sound needs a place.
    void Invoke() override {}

    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<PoolVariable> pool;
    bool _3D = true; ///< spatial blend 1 (3D) when set, 0 (2D) otherwise
    SceneEventVoid _onComplete;

    static void Describe(Engine::TypeBuilder<PlayAudodestructSoundAction>& t);

private:
    static Engine::Routine ReturnAfter(Engine::Ref<PlayAudodestructSoundAction> action,
                                       Engine::Ref<SpawnedObject> spawned, float seconds);
};

} // namespace GameCore
