/*
 * Keeps an ordered list of favourite skin names in memory, backed by a JSON text in the
 * preferences, beside a separately stored reserved name. List operations load the stored text
 * first if that has not happened yet, and each addition or removal writes the whole list back. The
 * reserved name bypasses the list and goes straight to its own key.
 */
#include "meta/skins/FavoriteSkinsCollection.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace QuestEngine {

namespace {
Engine::Prefs& FavoritesStore() {
    return Engine::Runtime::Current().prefs();
}
} // namespace

const std::vector<std::string>& FavoriteSkinsCollection::SkinNames() {
    EnsureLoaded();
    return _skinNames;
}

std::string FavoriteSkinsCollection::Last() {
    EnsureLoaded();
    return _skinNames.empty() ? std::string() : _skinNames.back();
}

std::string FavoriteSkinsCollection::SavedLastFavoriteSkin() const {
    return FavoritesStore().GetString(kSavedLastFavoriteSkinKey, "");
}

void FavoriteSkinsCollection::SetSavedLastFavoriteSkin(const std::string& skinName) {
    FavoritesStore().SetString(kSavedLastFavoriteSkinKey, skinName);
}

void FavoriteSkinsCollection::Load() {
    // Set before reading, so a missing or malformed list is not read again by each later
    // EnsureLoaded. An explicit Load still rereads, discarding unsaved changes.
    loaded_ = true;
    _skinNames.clear();
    // The asset's name is the key: a renamed asset no longer finds its earlier list.
    const std::string text = FavoritesStore().GetString(name(), "");
    if (text.empty()) return;
    // With exceptions turned off, malformed text yields a discarded value, which fails the array
    // test below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        Engine::Log::Error("Favourite skins " + name() + ": the stored list \"" + text +
                               "\" is not a JSON array; starting from an empty list",
                           this);
        return;
    }
    // Elements that are not strings are kept as their JSON text: a number 7 becomes the name "7",
    // and the next Save writes it as a string.
    for (const nlohmann::json& element : list)
        _skinNames.push_back(element.is_string() ? element.get<std::string>() : element.dump());
}

void FavoriteSkinsCollection::Save() {
    // Without this, saving before the first read would replace the stored list with an empty one.
    EnsureLoaded();
    const std::string json = nlohmann::json(_skinNames).dump();
    Engine::Log::Info(json, this);
    Engine::Log::Info("json : \n" + json, this);
    FavoritesStore().SetString(name(), json);
}

void FavoriteSkinsCollection::Add(SkinData* skin) {
    EnsureLoaded();
    if (skin && std::find(_skinNames.begin(), _skinNames.end(), skin->Name()) == _skinNames.end())
        _skinNames.push_back(skin->Name());
    Save();
}

void FavoriteSkinsCollection::Remove(SkinData* skin) {
    if (skin)
        RemoveName(skin->Name());
    else
        Save();
}

void FavoriteSkinsCollection::RemoveName(const std::string& skinName) {
    EnsureLoaded();
    const auto it = std::find(_skinNames.begin(), _skinNames.end(), skinName);
    if (it != _skinNames.end()) _skinNames.erase(it);
    Save();
}

void FavoriteSkinsCollection::SaveLast() {
    SetSavedLastFavoriteSkin(Last());
    Save();
}

void FavoriteSkinsCollection::ResetDefault() {
    // Marks the list as loaded so that the next read does not bring the stored names back; they
    // remain stored until a Save writes the emptied list.
    loaded_ = true;
    _skinNames.clear();
}

void FavoriteSkinsCollection::EnsureLoaded() {
    if (!loaded_) Load();
}

void FavoriteSkinsCollection::Describe(Engine::TypeBuilder<FavoriteSkinsCollection>& t) {
    t.Base<Engine::Asset>();
    t.Operation("Load", &FavoriteSkinsCollection::Load);
    t.Operation("Save", &FavoriteSkinsCollection::Save);
    t.Operation<SkinData*>("Add", &FavoriteSkinsCollection::Add);
    t.Operation<SkinData*>("Remove", &FavoriteSkinsCollection::Remove);
    t.Operation("SaveLast", &FavoriteSkinsCollection::SaveLast);
    t.Operation("ResetDefault", &FavoriteSkinsCollection::ResetDefault);
}

} // namespace QuestEngine
