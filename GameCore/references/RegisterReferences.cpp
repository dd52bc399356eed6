/*
 * Enters the variable references, the runtime sets and the transform set's value setter into the
 * type registry, each under a fixed text name. The individual headers are included because each
 * `Register` call needs the complete type as its template argument. `RandomStack` has no entry,
 * being a helper that a set creates on its first `GetRandomUnique`.
 */
#include "GameCore/references/RegisterReferences.h"

#include "GameCore/references/AgentRuntimeSet.h"
#include "GameCore/references/AudioClipRuntimeSet.h"
#include "GameCore/references/BoolReference.h"
#include "GameCore/references/BoolVariableRuntimeSet.h"
#include "GameCore/references/ColorRuntimeSet.h"
#include "GameCore/references/FloatReference.h"
#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntReference.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/references/IntVariableRuntimeSet.h"
#include "GameCore/references/RectTransformReference.h"
#include "GameCore/references/StringReference.h"
#include "GameCore/references/TransformReference.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/references/TransformRuntimeSetValueSetter.h"
#include "GameCore/references/Vector3Reference.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

// The registry is passed in and nothing is kept here, so the caller decides when registration
// happens.
void RegisterReferences(Engine::TypeRegistry& registry) {
    registry.Register<BoolReference>("GameCore.BoolReference");
    registry.Register<IntReference>("GameCore.IntReference");
    registry.Register<FloatReference>("GameCore.FloatReference");
    registry.Register<StringReference>("GameCore.StringReference");
    registry.Register<Vector3Reference>("GameCore.Vector3Reference");
    registry.Register<TransformReference>("GameCore.TransformReference");
    registry.Register<RectTransformReference>("GameCore.RectTransformReference");
    // Only concrete sets are listed: the `RuntimeSet` and `ObjectRuntimeSet` templates leave their
    // event accessors pure virtual, so neither can be instantiated as an object.
    registry.Register<IntRuntimeSet>("GameCore.IntRuntimeSet");
    registry.Register<FloatRuntimeSet>("GameCore.FloatRuntimeSet");
    registry.Register<ColorRuntimeSet>("GameCore.ColorRuntimeSet");
    registry.Register<BoolVariableRuntimeSet>("GameCore.BoolVariableRuntimeSet");
    registry.Register<IntVariableRuntimeSet>("GameCore.IntVariableRuntimeSet");
    registry.Register<TransformRuntimeSet>("GameCore.TransformRuntimeSet");
    registry.Register<TransformRuntimeSetValueSetter>("GameCore.TransformRuntimeSetValueSetter");
    registry.Register<AudioClipRuntimeSet>("GameCore.AudioClipRuntimeSet");
    // This set lives in another namespace, and its registered name carries that prefix too.
    registry.Register<QuestEngine::AgentRuntimeSet>("QuestEngine.AgentRuntimeSet");
}

} // namespace GameCore
