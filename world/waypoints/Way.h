#pragma once

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace QuestEngine {

/// An authoring record of a way's points; the run time does not read it.
struct Way {
    bool showPath = false;
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;

    static void Describe(Engine::TypeBuilder<Way>& t) {
        ENGINE_FIELD(t, showPath);
        ENGINE_FIELD(t, _waypoints);
    }
};

} // namespace QuestEngine
