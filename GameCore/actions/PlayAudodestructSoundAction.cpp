/*
 * Borrows a sound object from the pool, plays the clip on it and gives it back later. Play does
 * the immediate part and ends by starting ReturnAfter, which waits and then does the cleanup. The
 * routine runs on the spawned object, not on this shared asset, so overlapping sounds each have
 * their own wait.
 */
#include "GameCore/actions/PlayAudodestructSoundAction.h"

#include "GameCore/pool/PoolVariable.h"
#include "engine/log/Log.h"
#include "engine/media/AudioSource.h"

namespace GameCore {

void PlayAudodestructSoundAction::Play(Engine::Entity* entity) {
    Engine::AudioClip* sound = clip.get();
    if (debug) {
        Engine::Log::Info("Play", this);
        Engine::Log::Info(sound ? sound->name() : "null", sound);
    }
    // Checked before the pool is touched, so a refused call takes no object out.
    if (!entity || !sound) {
        Engine::Log::Error(ToString() + ".Play: " + (entity ? "no clip is set" : "no entity to play at") +
                               ", so nothing plays.",
                           this);
        return;
    }
    PoolVariable* variable = pool.get();
    SpawnedObject* spawned = variable ? variable->Pop(SoundKey) : nullptr;
    if (!spawned) {
        Engine::Log::Error(ToString() + ".Play: the pool gave no instance for the key \"" +
                               std::string(SoundKey) + "\"" + (variable ? "" : " (no pool variable is set)") +
                               ", so " + sound->name() + " does not play.",
                           this);
        return;
    }
    spawned->SetPosition(entity->transform().position());
    Engine::AudioSource* source = spawned->GetComponent<Engine::AudioSource>();
    if (!source) {
        Engine::Log::Error(ToString() + ".Play: " + spawned->ToString() +
                               " has no AudioSource; it goes back to the pool and nothing plays.",
                           this);
        // The object is already popped and no routine has been started to return it, so this exit
        // must push it back itself.
        variable->Push(spawned);
        return;
    }
    // Clip and blend are set on each play, since a pooled source may still carry the settings of
    // its previous use.
    source->SetClip(sound);
    source->SetSpatialBlend(_3D ? 1.0f : 0.0f);
    source->Play();
    spawned->StartRoutine(ReturnAfter(this, spawned, sound->length()));
}

Engine::Routine PlayAudodestructSoundAction::ReturnAfter(Engine::Ref<PlayAudodestructSoundAction> action,
                                                         Engine::Ref<SpawnedObject> spawned, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Both references are resolved only after the wait, as the action or the object may have gone
    // in the meantime.
    PlayAudodestructSoundAction* self = action.get();
    if (!self) co_return;
    self->_onComplete.Invoke();
    // Pool and object are looked up after the event, because its listeners may have changed
    // either.
    if (PoolVariable* variable = self->pool.get())
        if (SpawnedObject* object = spawned.get()) variable->Push(object);
}

void PlayAudodestructSoundAction::Describe(Engine::TypeBuilder<PlayAudodestructSoundAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, clip);
    ENGINE_FIELD(t, pool);
    ENGINE_FIELD(t, _3D);
    ENGINE_FIELD(t, _onComplete);
    t.Operation("Play", &PlayAudodestructSoundAction::Play);
}

} // namespace GameCore
