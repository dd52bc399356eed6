#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A float parameter a mixer exposes to code (a group volume in decibels, an effect level...).
struct AudioMixerParameter {
    std::string name;
    float value = 0; // the authored value, restored by ClearFloat

    static void Describe(TypeBuilder<AudioMixerParameter>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, value);
    }
};

/// Mixes the sources routed to it; code reaches it only through its exposed parameters. Authored as
/// `{"type": "Engine.AudioMixer", "parameters": [{"name": "MusicVolume", "value": 0}]}`.
class AudioMixer : public Asset {
public:
    /// Sets an exposed parameter; false (and a warning, once per name) when the mixer does not
    /// expose `name`.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed parameter into `value`; false (value untouched) when it is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    /// Puts a parameter back to its authored value; false when it is not exposed.
    bool ClearFloat(std::string_view name);
    /// Adds an exposed parameter at run time (a mixer built in code); an existing one keeps its value.
    void Expose(std::string name, float value);

    static void Describe(TypeBuilder<AudioMixer>& t) {
        t.Base<Asset>();
        t.Field("parameters", &AudioMixer::parameters_);
    }

    void OnValidate() override;
    void OnEnable() override;

private:
    struct Live {
        std::string name;
        float value = 0;
        float authored = 0;
    };
    Live* Find(std::string_view name);

    std::vector<AudioMixerParameter> parameters_;
    std::vector<Live> live_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

} // namespace Engine
