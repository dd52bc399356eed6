#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace GameCore {

/// A shared yes/no question asked of variables, references, sets or the platform; evaluated at every
/// read, never cached.
class ACondition : public Engine::Asset {
public:
    /// The current answer.
    [[nodiscard]] virtual bool Value() = 0;
    /// The same as Value().
    operator bool() { return Value(); }

    static void Describe(Engine::TypeBuilder<ACondition>& t) { t.Base<Engine::Asset>(); }

protected:
    /// Logs that the authored field `field` is not set, with this asset as context; returns false, the
    /// answer of a condition that cannot be asked.
    bool MissingField(std::string_view field) const;
};

} // namespace GameCore
