#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/media/Texture.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace Engine {

/// A texture property of a material.
struct MaterialTexture {
    std::string name; // "_MainTex"
    Ref<Texture> texture;

    static void Describe(TypeBuilder<MaterialTexture>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, texture);
    }
};

/// A colour property of a material.
struct MaterialColor {
    std::string name; // "_Color"
    Color color = Color(1, 1, 1, 1);

    static void Describe(TypeBuilder<MaterialColor>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, color);
    }
};

/// A float property of a material.
struct MaterialFloat {
    std::string name;
    float value = 0;

    static void Describe(TypeBuilder<MaterialFloat>& t) {
        ENGINE_FIELD(t, name);
        ENGINE_FIELD(t, value);
    }
};

/// How a surface is drawn: named texture, colour and float properties, found by name or by id
/// (Shader::PropertyToID). A material asset is shared by every renderer that uses it, so a change
/// shows on all of them. Setting a property the material does not have adds it.
class Material : public Asset {
public:
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kMainColor = "_Color";

    /// Null when the property is missing or has no texture.
    [[nodiscard]] Texture* GetTexture(int id) const;
    [[nodiscard]] Texture* GetTexture(std::string_view name) const;
    /// An id that Shader::PropertyToID never gave, on a property the material lacks, is logged and
    /// ignored (there is no name to add it under).
    void SetTexture(int id, Texture* texture);
    void SetTexture(std::string_view name, Texture* texture);
    /// The "_MainTex" texture.
    [[nodiscard]] Texture* mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }

    /// White when the property is missing.
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    /// The "_Color" colour.
    [[nodiscard]] Color color() const { return GetColor(kMainColor); }
    void SetColor(const Color& color) { SetColor(kMainColor, color); }

    /// 0 when the property is missing.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Whether the material has a texture, colour or float property of that id.
    [[nodiscard]] bool HasProperty(int id) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;

    static void Describe(TypeBuilder<Material>& t) {
        t.Base<Asset>();
        t.Field("textures", &Material::textures_);
        t.Field("colors", &Material::colors_);
        t.Field("floats", &Material::floats_);
        t.Operation("SetMainTexture", &Material::SetMainTexture);
    }

private:
    std::vector<MaterialTexture> textures_;
    std::vector<MaterialColor> colors_;
    std::vector<MaterialFloat> floats_;
};

} // namespace Engine
