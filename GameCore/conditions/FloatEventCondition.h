#pragma once

#include "GameCore/conditions/EventCondition.h"

namespace GameCore {

/// An event condition over floats (exact equality).
class FloatEventCondition : public EventCondition<float> {
public:
    static void Describe(Engine::TypeBuilder<FloatEventCondition>& t) { DescribeEventCondition(t); }
};

} // namespace GameCore
