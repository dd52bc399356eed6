/*
 * Links the list of skins, the player's material and the saved skin name. The material's texture
 * is what the player wears now, while the prefs hold only a name, so LoadSkins turns the name into
 * an index and puts that skin's texture on the material. SetCurrentTexture changes just the look;
 * SetSavedSkin makes a choice last. Indexes are positions in _skins, and lookups skip empty
 * entries.
 */
#include "meta/skins/SkinsDataCollection.h"

#include "engine/log/Log.h"
#include "engine/media/Shader.h"
#include "engine/runtime/Content.h"

#include <algorithm>

namespace QuestEngine {

SkinsDataCollection::SkinsDataCollection() : textureNameID(Engine::Shader::PropertyToID("_MainTex")) {}

SkinData* SkinsDataCollection::LoadSkin(const std::string& skinName) {
    if (skinName.empty()) return nullptr;
    return Engine::Resources::Load<SkinData>(std::string(kSkinsFolder) + skinName);
}

SkinData* SkinsDataCollection::SkinAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_skins.size())) return nullptr;
    return _skins[static_cast<size_t>(index)].get();
}

int SkinsDataCollection::IndexOf(const std::string& skinName) const {
    for (size_t i = 0; i < _skins.size(); ++i)
        if (_skins[i] && _skins[i]->Name() == skinName) return static_cast<int>(i);
    return -1;
}

// Compares texture pointers, so a null texture matches the first skin that has none, and a shared
// texture gives the first skin using it.
int SkinsDataCollection::IndexOf(const Engine::Texture* texture) const {
    for (size_t i = 0; i < _skins.size(); ++i)
        if (_skins[i] && _skins[i]->Texture() == texture) return static_cast<int>(i);
    return -1;
}

bool SkinsDataCollection::IsAllBougthed() const {
    // Bougth may load a record, and store one for a new skin, so this question can touch the
    // prefs. The first unbought skin ends the search.
    return std::all_of(_skins.begin(), _skins.end(),
                       [](const Engine::Ref<SkinData>& skin) { return !skin || skin->Bougth(); });
}

Engine::Texture* SkinsDataCollection::CurrentTexture() const {
    Engine::Material* material = _playerMaterial.get();
    return material ? material->GetTexture(textureNameID) : nullptr;
}

void SkinsDataCollection::SetCurrentTexture(Engine::Texture* texture) {
    if (Engine::Material* material = _playerMaterial.get())
        material->SetTexture(textureNameID, texture);
    else
        Engine::Log::Error("Skins " + name() + ": no _playerMaterial to wear the skin on", this);
}

std::string SkinsDataCollection::SavedSkin() const {
    const SkinData* first = SkinAt(0);
    return Engine::Runtime::Current().prefs().GetString(kSavedSkinKey, first ? first->Name() : "");
}

void SkinsDataCollection::SetSavedSkin(const std::string& skinName) {
    Engine::Prefs& prefs = Engine::Runtime::Current().prefs();
    prefs.SetString(kSavedSkinKey, skinName);
    prefs.Save();
}

void SkinsDataCollection::LoadSkins(int& index) {
    // Load runs even for skins already loaded, so flag changes not yet saved are replaced by the
    // stored ones.
    for (const Engine::Ref<SkinData>& skin : _skins)
        if (skin) skin->Load();
    const std::string saved = SavedSkin();
    index = IndexOf(saved);
    if (index < 0 && !_skins.empty()) {
        if (!reportedUnknownSavedSkin_)
            Engine::Log::Error("Skins " + name() + ": the saved skin \"" + saved +
                                   "\" is none of the skins; wearing the first skin instead",
                               this);
        reportedUnknownSavedSkin_ = true;
        index = 0;
    }
    // An empty list leaves the index at -1; SkinAt then gives null and the material stays as it
    // is.
    if (SkinData* worn = SkinAt(index)) SetCurrentTexture(worn->Texture());
}

void SkinsDataCollection::ResetDefault() {
    if (SkinData* first = SkinAt(0)) SetCurrentTexture(first->Texture());
    for (const Engine::Ref<SkinData>& skin : _skins)
        if (skin) skin->SetBougth(skin->Price() == 0);
}

void SkinsDataCollection::SortSkins() {
    // An empty entry counts as price 0: prices 300, empty, 100, 0 become empty, 0, 100, 300.
    // Indexes taken before the sort may name other skins afterwards.
    std::stable_sort(_skins.begin(), _skins.end(),
                     [](const Engine::Ref<SkinData>& a, const Engine::Ref<SkinData>& b) {
                         return (a ? a->Price() : 0) < (b ? b->Price() : 0);
                     });
}

void SkinsDataCollection::Describe(Engine::TypeBuilder<SkinsDataCollection>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _playerMaterial);
    ENGINE_FIELD(t, _skins);
    t.Operation("ResetDefault", &SkinsDataCollection::ResetDefault);
    t.Operation("SortSkins", &SkinsDataCollection::SortSkins);
}

} // namespace QuestEngine
