#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"

namespace Sample {

/// Walks its entity back and forth along a straight line from where it starts to `end`, at `speed`
/// metres per second, facing the way it goes (a stand-in for the player's input in the sample world).
class Walker final : public Engine::Component {
public:
    Engine::Vector3 end;
    float speed = 4;
    static void Describe(Engine::TypeBuilder<Walker>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 start_;
    bool outward_ = true;
};

} // namespace Sample
