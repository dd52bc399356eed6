/*
 * Holds mixer parameters in two lists: parameters_ is the authored content and live_ the run-time
 * copy that reads and writes go through. OnEnable rebuilds live_ from parameters_, so a value
 * given to SetFloat does not outlast another OnEnable.
 */
#include "engine/media/AudioMixer.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

void AudioMixer::OnValidate() {
    for (size_t i = 0; i < parameters_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (parameters_[i].name == parameters_[j].name)
                Log::Error("Audio mixer " + name() + " exposes '" + parameters_[i].name +
                               "' twice; the first entry is used. Remove the duplicate.",
                           this);
}

void AudioMixer::OnEnable() {
    live_.clear();
    // Skipping names already in live_ makes the first of two duplicates win, as OnValidate
    // reports.
    for (const AudioMixerParameter& p : parameters_)
        if (!Find(p.name)) live_.push_back(Live{p.name, p.value, p.value});
}

AudioMixer::Live* AudioMixer::Find(std::string_view name) {
    auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& p) { return p.name == name; });
    return it == live_.end() ? nullptr : &*it;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (Live* p = Find(name)) {
        p->value = value;
        return true;
    }
    // emplace yields true only for a new name, so calling every frame with a wrong name warns
    // once.
    if (reportedUnknown_.emplace(name).second)
        Log::Warning("Audio mixer " + this->name() + " exposes no parameter '" + std::string(name) +
                         "'. Expose it in the mixer or fix the parameter name.",
                     this);
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& p) { return p.name == name; });
    if (it == live_.end()) return false;
    value = it->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Live* p = Find(name);
    if (!p) return false;
    p->value = p->authored;
    return true;
}

void AudioMixer::Expose(std::string name, float value) {
    if (Find(name)) return;
    // Added to both lists so that the parameter outlasts a later OnEnable. The name is copied here
    // and moved only afterwards.
    parameters_.push_back(AudioMixerParameter{name, value});
    live_.push_back(Live{std::move(name), value, value});
}

} // namespace Engine
