/*
 * A runtime set whose elements are the flag variables themselves rather than their values, so two
 * variables that both hold true are separate entries.
 */
#pragma once

#include "GameCore/events/SceneEventBoolVariable.h"
#include "GameCore/references/ObjectRuntimeSet.h"
#include "GameCore/variables/BoolVariable.h"

namespace GameCore {

/// A set of flag variables.
class BoolVariableRuntimeSet : public ObjectRuntimeSet<BoolVariable> {
public:
    SceneEventBoolVariable& OnAddComplete() override { return onAddComplete; }
    // Raised once the variable has left `items`; during a walk, that waits.
    SceneEventBoolVariable& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventBoolVariable onAddComplete;
    SceneEventBoolVariable onRemoveComplete;
    static void Describe(Engine::TypeBuilder<BoolVariableRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "BoolVariable"; }
};

} // namespace GameCore
