#pragma once

#include "GameCore/actions/AddForceAction.h"

namespace GameCore {

/// Pushes toward the transform in `objectToDirection`: along the unit direction × `forceMagnitude`
/// when `useMagnutue`, otherwise by the offset itself, so a farther target pushes harder. A target at
/// the body's own position gives no push.
class AddForceToObjectDirection : public AddForceAction {
public:
    using AddForceAction::AddForce;
    /// Without a target transform it logs an error and does not push.
    void AddForce(Engine::Rigidbody& body) override;

    bool useMagnutue = false;

    static void Describe(Engine::TypeBuilder<AddForceToObjectDirection>& t);
};

} // namespace GameCore
