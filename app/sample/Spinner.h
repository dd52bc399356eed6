#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Sample {

/// Turns its entity about the world up axis, in degrees per second.
class Spinner final : public Engine::Component {
public:
    float degreesPerSecond = 90;
    static void Describe(Engine::TypeBuilder<Spinner>& t);

protected:
    void Update() override;
};

} // namespace Sample
