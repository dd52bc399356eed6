/*
 * Turns the authored list of keys and templates into a hash map for lookup. The first lookup
 * triggers a build if none has happened yet; a flag records that, and later lookups return the
 * same map until someone rebuilds it.
 */
#include "GameCore/pool/PoolSettingsData.h"

#include "GameCore/pool/SpawnedObject.h"
#include "engine/log/Log.h"

namespace GameCore {

const PoolSettingsData::Map& PoolSettingsData::dictSettings() {
    if (!built_) RebuildDictionary();
    return _dictSettings;
}

void PoolSettingsData::RebuildDictionary() {
    _dictSettings.clear();
    built_ = true;
    // `emplace` leaves an existing entry alone: with A→t1 followed by A→t2, the map keeps t1 and
    // the second entry is only logged.
    for (const PoolSetteings& setting : Settings)
        if (!_dictSettings.emplace(setting.Key, setting.Template).second)
            Engine::Log::Error(ToString() + ": the key \"" + setting.Key +
                                   "\" is listed more than once; only its first entry is used. Keys must "
                                   "be unique.",
                               this);
}

void PoolSettingsData::OnEnable() {
    // An empty list is skipped so that `built_` is not set here, and entries filled in before the
    // first lookup are still picked up.
    if (!Settings.empty()) RebuildDictionary();
}

void PoolSettingsData::Describe(Engine::TypeBuilder<PoolSettingsData>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, Settings);
}

} // namespace GameCore
