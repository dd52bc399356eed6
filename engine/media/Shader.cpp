#include "engine/media/Shader.h"

#include "engine/media/NameHash.h"

#include <unordered_map>

namespace Engine {

namespace {
// Names behind the ids handed out, so a property set only by id still has a name to show.
std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}
} // namespace

int Shader::PropertyToID(std::string_view name) {
    const int id = NameHash(name);
    Names().try_emplace(id, name);
    return id;
}

std::string Shader::PropertyName(int id) {
    auto it = Names().find(id);
    return it == Names().end() ? std::string() : it->second;
}

} // namespace Engine
