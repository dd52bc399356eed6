#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

#include <vector>

namespace Engine {

class AudioSource;

/// Advances the sounds of every audio source that plays, once per frame by the frame's unscaled
/// time. Sources list themselves when they start a sound and drop out when nothing of theirs sounds.
class AudioSystem : public RuntimeSystem {
public:
    /// Lists `source` for advancing (once; it drops out when silent).
    void Add(AudioSource& source);
    /// How many sources are listed.
    [[nodiscard]] size_t playingCount() const { return sources_.size(); }

    void FrameUpdate() override;

private:
    std::vector<Ref<AudioSource>> sources_;
};

} // namespace Engine
