#pragma once

#include "engine/core/Asset.h"

namespace GameCore {

/// An asset whose instances serve as enumeration values compared by identity.
class EnumScriptable : public Engine::Asset {
public:
    ~EnumScriptable() override = 0;
};
inline EnumScriptable::~EnumScriptable() = default;

} // namespace GameCore
