/*
 * Gives the type registry a name for each enumerator of the two tween enumerations, so content can
 * refer to them by text. It holds no state and only passes two lists to the registry it is given.
 */
#include "engine/tween/RegisterTween.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The pairs are written by hand, so a new enumerator has to be added here as well as to its enum.
// A new ease also needs a case in EvaluateEase, which otherwise treats it as linear. Renaming a
// string breaks content that uses the old one, even if the enumerator stays the same.
void RegisterTween(TypeRegistry& registry) {
    // The names of eases and loop types in content ("OutBack", "Yoyo").
    registry.RegisterEnum<Ease>("Engine.Ease",
                                {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                 {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                 {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                 {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                 {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                 {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                 {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                 {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                 {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                 {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                 {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                 {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                 {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                 {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                 {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                 {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}});
    // A separate type name keeps these entries apart from the eases. Only Yoyo changes the
    // direction in which TweenCore::ApplyLoop plays a loop.
    registry.RegisterEnum<LoopType>(
        "Engine.LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
}

} // namespace Engine
