/*
 * A runtime set of the int variables themselves, so its events pass on the variable and not the
 * number it holds.
 */
#pragma once

#include "GameCore/events/SceneEventIntVariable.h"
#include "GameCore/references/ObjectRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"

namespace GameCore {

/// A set of int variables.
class IntVariableRuntimeSet : public ObjectRuntimeSet<IntVariable> {
public:
    SceneEventIntVariable& OnAddComplete() override { return onAddComplete; }
    SceneEventIntVariable& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventIntVariable onAddComplete;
    SceneEventIntVariable onRemoveComplete;
    // The shared description also exposes `Clear`, `Log`, `Add` and `Remove` as operations.
    static void Describe(Engine::TypeBuilder<IntVariableRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "IntVariable"; }
};

} // namespace GameCore
