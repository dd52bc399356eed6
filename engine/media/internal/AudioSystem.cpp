#include "engine/media/internal/AudioSystem.h"

#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSystem::Add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::FrameUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Advancing calls nothing outside the source, so the list cannot change during the walk.
    std::erase_if(sources_, [dt](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        return !source || !source->Advance(dt);
    });
}

} // namespace Engine
