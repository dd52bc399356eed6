#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// A sound: only its name and length are kept, since nothing is heard. Authored as
/// `{"type": "Engine.AudioClip", "length": 1.5}`.
class AudioClip : public Asset {
public:
    /// A run-time clip of `length` seconds (at least 0), owned by the runtime like any asset.
    [[nodiscard]] static AudioClip* Create(std::string name, float length);

    /// Seconds at pitch 1.
    [[nodiscard]] float length() const { return length_; }

    static void Describe(TypeBuilder<AudioClip>& t) {
        t.Base<Asset>();
        t.Field("length", &AudioClip::length_);
    }

    void OnValidate() override;

private:
    float length_ = 0; // seconds
};

} // namespace Engine
