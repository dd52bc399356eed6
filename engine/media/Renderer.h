#pragma once

#include "engine/core/Component.h"
#include "engine/media/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Draws something of its entity with a shared material (shared: changing the material shows on
/// every renderer that uses it).
class Renderer : public Component {
public:
    [[nodiscard]] Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(Material* material) { sharedMaterial_ = Ref<Material>(material); }

    static void Describe(TypeBuilder<Renderer>& t) {
        t.Base<Component>().Abstract();
        t.Field("sharedMaterial", &Renderer::sharedMaterial_);
        t.Property("sharedMaterial", &Renderer::SetSharedMaterial);
    }

private:
    Ref<Material> sharedMaterial_;
};

/// The renderer of a particle system's particles.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& t) { t.Base<Renderer>(); }
};

} // namespace Engine
