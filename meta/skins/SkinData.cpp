/*
 * Keeps a skin's bought and favourite flags in step with a JSON record in the prefs. Accessors
 * load the record on first use; setters change memory only, until Save writes ToJson back. With no
 * record stored, the flags come from the price.
 */
#include "meta/skins/SkinData.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace QuestEngine {

bool SkinData::Bougth() {
    EnsureLoaded();
    return _bougth;
}

void SkinData::SetBougth(bool bougth) {
    // Loading comes first, because a lazy load after the assignment would overwrite the new value.
    EnsureLoaded();
    _bougth = bougth;
}

bool SkinData::Favorite() {
    EnsureLoaded();
    return _favorite;
}

void SkinData::SetFavorite(bool favorite) {
    EnsureLoaded();
    _favorite = favorite;
}

void SkinData::Save() {
    Engine::Runtime::Current().prefs().SetString(Name(), ToJson());
}

void SkinData::Load() {
    // Set before anything else because Save below calls ToJson, which calls EnsureLoaded; with the
    // flag still false the calls would recurse without end.
    loaded_ = true;
    const std::string text = Engine::Runtime::Current().prefs().GetString(Name(), "");
    if (!text.empty()) {
        // Exceptions are off, so malformed text gives a discarded value, which is_object()
        // rejects.
        const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        if (record.is_object()) {
            // A missing or non-boolean member reads as false: {"Bougth":1} gives not bought, even
            // at price 0.
            const auto flag = [&](const char* member) {
                const auto it = record.find(member);
                return it != record.end() && it->is_boolean() && it->get<bool>();
            };
            _bougth = flag("Bougth");
            _favorite = flag("Favorite");
            return;
        }
        Engine::Log::Error("Skin " + Name() + ": the stored record \"" + text +
                               "\" is not a JSON object; the skin reads as new until it is saved again",
                           this);
        _favorite = false;
        _bougth = _price == 0;
        return;
    }
    _favorite = false;
    _bougth = _price == 0;
    Save();
}

std::string SkinData::ToJson() {
    EnsureLoaded();
    nlohmann::ordered_json record;
    record["Bougth"] = _bougth;
    record["Favorite"] = _favorite;
    return record.dump();
}

void SkinData::LogAsJson() {
    Engine::Log::Info(ToJson(), this);
}

void SkinData::ResetDefault() {
    // Without this, ToJson inside Save would load the old record over the defaults of a skin not
    // yet loaded.
    loaded_ = true;
    _favorite = false;
    _bougth = _price == 0;
    Save();
}

void SkinData::Creating(Engine::Texture* texture) {
    _texture = texture;
    if (!texture) return;
    // "Red_Fox&Cub" becomes "Red Fox Cub", which is then also the store key.
    std::string skinName = texture->name();
    for (char& c : skinName)
        if (c == '&' || c == '_') c = ' ';
    SetName(skinName);
}

void SkinData::EnsureLoaded() {
    if (!loaded_) Load();
}

void SkinData::Describe(Engine::TypeBuilder<SkinData>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _texture);
    ENGINE_FIELD(t, _price);
    ENGINE_FIELD(t, _bougth);
    ENGINE_FIELD(t, _favorite);
    t.Operation("Save", &SkinData::Save);
    t.Operation("Load", &SkinData::Load);
    t.Operation("LogAsJson", &SkinData::LogAsJson);
    t.Operation("ResetDefault", &SkinData::ResetDefault);
    t.Operation<Engine::Texture*>("Creating", &SkinData::Creating);
}

} // namespace QuestEngine
