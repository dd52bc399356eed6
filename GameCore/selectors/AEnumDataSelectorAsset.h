#pragma once

#include "GameCore/selectors/ASelectorAsset.h"
#include "GameCore/selectors/EnumDataSelector.h"

namespace GameCore {

/// A selector data asset. The dictionary is rebuilt on every enable step (dropping run-time changes)
/// and otherwise built on first use.
template <class TEnumType, class TDataType>
class AEnumDataSelectorAsset : public EnumDataSelector<ASelectorAsset, TEnumType, TDataType> {
public:
    void OnEnable() override { this->selector.Build(this->Datas(), this); }
};

} // namespace GameCore
