#pragma once

#include "GameCore/actions/AddForceAction.h"

namespace GameCore {

/// Pushes along a uniformly random direction (a point on the unit sphere) × `forceMagnitude`.
class AddForceInRandomDirection : public AddForceAction {
public:
    using AddForceAction::AddForce;
    void AddForce(Engine::Rigidbody& body) override;

    static void Describe(Engine::TypeBuilder<AddForceInRandomDirection>& t) { t.Base<AddForceAction>(); }
};

} // namespace GameCore
