#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/requirements/IRequirement.h"

namespace QuestEngine {

/// The component base of requirements; a mission's requirements sit on the mission's own entity.
class ARequirement : public Engine::Component, public IRequirement {
public:
    static void Describe(Engine::TypeBuilder<ARequirement>& t) { t.Base<Engine::Component>(); }
};

} // namespace QuestEngine
