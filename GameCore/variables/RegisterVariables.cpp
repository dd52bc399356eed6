/*
 * Adds the asset bases, the two value records and the concrete variable types to the registry,
 * under names made of namespace and class. Bases come first, then the records that the date-time
 * and time span variables hold, then the variables. A new variable type needs its own line here
 * and its header included above.
 */
#include "GameCore/variables/RegisterVariables.h"

#include "GameCore/variables/ASavableVariable.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/ColorVariable.h"
#include "GameCore/variables/CustomDateTime.h"
#include "GameCore/variables/CustomTimeSpan.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/EnumScriptable.h"
#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "GameCore/variables/RigidbodyVariable.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "GameCore/variables/Vector3Variable.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterVariables(Engine::TypeRegistry& registry) {
    // The builder serves only to record Engine::Asset as the base; variables such as IntVariable
    // name ASavableVariable as theirs in DescribeCommon.
    Engine::TypeBuilder<ASavableVariable>(registry.Register<ASavableVariable>("GameCore.ASavableVariable"),
                                          registry)
        .Base<Engine::Asset>();
    // EnumScriptable declares no Describe of its own, so its base is stated here. Its pure virtual
    // destructor means only derived types can have instances.
    Engine::TypeBuilder<EnumScriptable>(registry.Register<EnumScriptable>("GameCore.EnumScriptable"),
                                        registry)
        .Base<Engine::Asset>();
    registry.Register<CustomDateTime>("GameCore.CustomDateTime");
    registry.Register<CustomTimeSpan>("GameCore.CustomTimeSpan");
    registry.Register<IntVariable>("GameCore.IntVariable");
    registry.Register<FloatVariable>("GameCore.FloatVariable");
    registry.Register<BoolVariable>("GameCore.BoolVariable");
    registry.Register<StringVariable>("GameCore.StringVariable");
    registry.Register<ColorVariable>("GameCore.ColorVariable");
    registry.Register<Vector3Variable>("GameCore.Vector3Variable");
    registry.Register<DateTimeVariable>("GameCore.DateTimeVariable");
    registry.Register<TimeSpanVariable>("GameCore.TimeSpanVariable");
    registry.Register<TransformVariable>("GameCore.TransformVariable");
    registry.Register<RectTransformVariable>("GameCore.RectTransformVariable");
    registry.Register<RigidbodyVariable>("GameCore.RigidbodyVariable");
}

} // namespace GameCore
