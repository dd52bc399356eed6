#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Material property ids.
class Shader {
public:
    /// The id of a material property name ("_MainTex"): its NameHash, the same in every run.
    [[nodiscard]] static int PropertyToID(std::string_view name);
    /// The name an id was made from by PropertyToID in this run, or empty when none was.
    [[nodiscard]] static std::string PropertyName(int id);
};

} // namespace Engine
