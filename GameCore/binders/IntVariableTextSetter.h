#pragma once

#include "GameCore/binders/VariableTextSetter.h"
#include "GameCore/variables/IntVariable.h"

namespace GameCore {

/// Shows an integer variable (a balance, a count) in a label.
class IntVariableTextSetter : public VariableTextSetter<IntVariable, int> {
public:
    static void Describe(Engine::TypeBuilder<IntVariableTextSetter>& t);
};

} // namespace GameCore
