#pragma once

#include "GameCore/selectors/EnumDataSelector.h"
#include "engine/core/Component.h"

namespace GameCore {

/// A selector component. The dictionary is built on first use and kept, run-time changes included.
template <class TEnumType, class TDataType>
class AEnumDataSelectorComponent : public EnumDataSelector<Engine::Component, TEnumType, TDataType> {};

} // namespace GameCore
