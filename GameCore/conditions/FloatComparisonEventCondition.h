#pragma once

#include "GameCore/events/SceneEvents.h"
#include "GameCore/references/References.h"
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
        t.Field("comparisonValue", &FloatComparisonEventCondition::comparisonValue);
        t.Field("useEqualse", &FloatComparisonEventCondition::useEqualse);
        t.Field("useDirtyValue", &FloatComparisonEventCondition::useDirtyValue);
        t.Field("dirtyValue", &FloatComparisonEventCondition::dirtyValue);
        t.Field("onTrue", &FloatComparisonEventCondition::onTrue);
        t.Field("onFalse", &FloatComparisonEventCondition::onFalse);
        t.Field("inverse", &FloatComparisonEventCondition::inverse);
        t.Field("onInvoke", &FloatComparisonEventCondition::onInvoke);
        t.Field("debug", &FloatComparisonEventCondition::debug);
        t.template Operation<float>("DoCondition", &FloatComparisonEventCondition::DoCondition);
    }
};

} // namespace GameCore
