/*
 * Picks a float reference's default from the linked variable or `_defaultValue`.
 */
#include "GameCore/references/FloatReference.h"

namespace GameCore {

float FloatReference::DefaultValue() const {
    if (FloatVariable* variable = LinkedVariable()) return variable->DefaultValue();
    return _defaultValue;
}

} // namespace GameCore
