#pragma once

#include "GameCore/pool/TransformObject.h"

namespace GameCore {

/// A marker for entities the player can interact with; it adds nothing to its base.
class Interractor : public TransformObject {
public:
    static void Describe(Engine::TypeBuilder<Interractor>& t) { t.Base<TransformObject>(); }
};

} // namespace GameCore
