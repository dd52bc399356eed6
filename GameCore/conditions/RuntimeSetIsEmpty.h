#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/RuntimeSet.h"

namespace GameCore {

/// True while a runtime set holds nothing. A concrete condition names the set through `set()`.
template <class T>
class RuntimeSetIsEmpty : public ACondition {
public:
    [[nodiscard]] bool Value() override {
        RuntimeSet<T>* runtimeSet = set();
        return runtimeSet ? runtimeSet->IsEmpty() : MissingField("set");
    }
    /// The set asked, or null when it is not authored.
    [[nodiscard]] virtual RuntimeSet<T>* set() = 0;
};

} // namespace GameCore
