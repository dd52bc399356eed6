/*
 * Finds material properties in three lists by comparing ids. Calls by name turn the name into an
 * id first, so they end in the same FindById search as calls by id. A getter that finds nothing
 * returns a default, while a setter adds an entry.
 */
#include "engine/media/Material.h"

#include "engine/log/Log.h"
#include "engine/media/Shader.h"

#include <algorithm>

namespace Engine {

namespace {
// Entries store names, not ids, so the id of each name is worked out during the search. The
// pointer aims into the vector and must not be kept once an entry is added.
template <class P>
auto* FindById(std::vector<P>& properties, int id) {
    auto it = std::find_if(properties.begin(), properties.end(),
                           [id](const P& p) { return Shader::PropertyToID(p.name) == id; });
    return it == properties.end() ? nullptr : &*it;
}
template <class P>
const P* FindById(const std::vector<P>& properties, int id) {
    // The cast only lets the two overloads share one search: nothing is written, and the result is
    // const again on return.
    return FindById(const_cast<std::vector<P>&>(properties), id);
}
} // namespace

Texture* Material::GetTexture(int id) const {
    const MaterialTexture* p = FindById(textures_, id);
    return p ? p->texture.get() : nullptr;
}
Texture* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

void Material::SetTexture(int id, Texture* texture) {
    if (MaterialTexture* p = FindById(textures_, id)) {
        p->texture = Ref<Texture>(texture);
        return;
    }
    // A new entry needs a name, so the id has to be turned back into one first.
    std::string name = Shader::PropertyName(id);
    if (name.empty()) {
        Log::Error("Material " + this->name() + ": SetTexture with id " + std::to_string(id) +
                       ", which no property name gives; nothing set. Take ids from Shader::PropertyToID.",
                   this);
        return;
    }
    textures_.push_back(MaterialTexture{std::move(name), Ref<Texture>(texture)});
}
void Material::SetTexture(std::string_view name, Texture* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
}

Color Material::GetColor(std::string_view name) const {
    const MaterialColor* p = FindById(colors_, Shader::PropertyToID(name));
    return p ? p->color : Color(1, 1, 1, 1);
}
void Material::SetColor(std::string_view name, const Color& color) {
    if (MaterialColor* p = FindById(colors_, Shader::PropertyToID(name)))
        p->color = color;
    else
        colors_.push_back(MaterialColor{std::string(name), color});
}

float Material::GetFloat(std::string_view name) const {
    const MaterialFloat* p = FindById(floats_, Shader::PropertyToID(name));
    return p ? p->value : 0;
}
void Material::SetFloat(std::string_view name, float value) {
    if (MaterialFloat* p = FindById(floats_, Shader::PropertyToID(name)))
        p->value = value;
    else
        floats_.push_back(MaterialFloat{std::string(name), value});
}

bool Material::HasProperty(int id) const {
    // The lists are separate, so one name may be both a texture and a float; a hit in any list
    // counts.
    return FindById(textures_, id) || FindById(colors_, id) || FindById(floats_, id);
}
bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

} // namespace Engine
