/*
 * Adds the SetVariavle operation, which takes an IntVariable, to the description shared by the
 * text setters.
 */
#include "GameCore/binders/IntVariableTextSetter.h"

namespace GameCore {

void IntVariableTextSetter::Describe(Engine::TypeBuilder<IntVariableTextSetter>& t) {
    DescribeSetter(t);
    t.Operation<IntVariable*>("SetVariavle", &IntVariableTextSetter::SetVariavle);
}

} // namespace GameCore
