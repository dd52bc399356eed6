#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <limits>

namespace GameCore {

/// The shared part of `FloatLessEventCondition` and `FloatMoreEventCondition`: receives a float,
/// compares it with the current value of `comparisonValue`, then invokes `onInvoke`(result XOR
/// `inverse`) followed by `onTrue` or `onFalse` (chosen by the result without `inverse`).
///
/// With `useDirtyValue` a value equal to the last one received is ignored. `dirtyValue` starts as NaN,
/// which equals nothing, so the first value always runs (and so does every NaN).
class FloatComparisonEventCondition : public Engine::Component {
public:
    /// Compares and branches, unless filtered as a repeat.
    void DoCondition(float value);

    FloatReference comparisonValue;
    bool useEqualse = false;                                    ///< also true when equal
    bool useDirtyValue = true;                                  ///< ignore a value equal to the previous one
    float dirtyValue = std::numeric_limits<float>::quiet_NaN(); ///< the last value received
    SceneEventVoid onTrue;
    SceneEventVoid onFalse;
    bool inverse = false; ///< inverts what `onInvoke` receives only
    SceneEventBool onInvoke;
    bool debug = false;

protected:
    FloatComparisonEventCondition() = default;
    /// The comparison of `value` with the reference's value `comparison`.
    [[nodiscard]] virtual bool Compare(float value, float comparison) const = 0;

    template <class T>
    static void DescribeComparison(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, comparisonValue);
        ENGINE_FIELD(t, useEqualse);
        ENGINE_FIELD(t, useDirtyValue);
        ENGINE_FIELD(t, dirtyValue);
        ENGINE_FIELD(t, onTrue);
        ENGINE_FIELD(t, onFalse);
        ENGINE_FIELD(t, inverse);
        ENGINE_FIELD(t, onInvoke);
        ENGINE_FIELD(t, debug);
        t.template Operation<float>("DoCondition", &FloatComparisonEventCondition::DoCondition);
    }
};

} // namespace GameCore
