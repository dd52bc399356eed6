/*
 * Replaces a negative clip length with 0, whether the clip is built in code or read from content.
 */
#include "engine/media/AudioClip.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

AudioClip* AudioClip::Create(std::string name, float length) {
    AudioClip* clip = Runtime::Current().CreateAsset<AudioClip>(std::move(name));
    clip->length_ = length < 0 ? 0 : length;
    return clip;
}

void AudioClip::OnValidate() {
    // Unlike Create, which clamps silently, this reports a negative authored length.
    if (length_ < 0) {
        Log::Error("Audio clip " + name() +
                       " has a negative length; it is treated as 0. Author a length in seconds.",
                   this);
        length_ = 0;
    }
}

} // namespace Engine
