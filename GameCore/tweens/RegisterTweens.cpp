/*
 * Enters the component types in the reflection registry, one call per type, each paired with a
 * string name.
 */
#include "GameCore/tweens/RegisterTweens.h"

#include "GameCore/tweens/ImageAlphaTween.h"
#include "GameCore/tweens/ImageFillProgressor.h"
#include "GameCore/tweens/LoopedScaleTween.h"
#include "GameCore/tweens/MoveAnchoredPositionToTargetTween.h"
#include "GameCore/tweens/MoveAnchoredPositionTween.h"
#include "GameCore/tweens/MoveToTargetTween.h"
#include "GameCore/tweens/PopupAnimationTween.h"
#include "GameCore/tweens/ScaleTween.h"
#include "GameCore/tweens/SliderProgressor.h"
#include "GameCore/tweens/UIParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

// The names are literals and do not follow the code: renaming a class or moving it to another
// namespace leaves its registered name unchanged until it is edited here.
void RegisterTweens(Engine::TypeRegistry& registry) {
    registry.Register<Tweens::ImageAlphaTween>("GameCore.Tweens.ImageAlphaTween");
    registry.Register<Tweens::LoopedScaleTween>("GameCore.Tweens.LoopedScaleTween");
    registry.Register<Tweens::MoveAnchoredPositionToTargetTween>(
        "GameCore.Tweens.MoveAnchoredPositionToTargetTween");
    registry.Register<Tweens::MoveAnchoredPositionTween>("GameCore.Tweens.MoveAnchoredPositionTween");
    registry.Register<Tweens::MoveToTargetTween>("GameCore.Tweens.MoveToTargetTween");
    registry.Register<Tweens::ScaleTween>("GameCore.Tweens.ScaleTween");
    // This class lives in `GameCore` and not in `GameCore::Tweens`, and its registered name says
    // the same.
    registry.Register<PopupAnimationTween>("GameCore.PopupAnimationTween");
    registry.Register<UIParticleSystem>("GameCore.UIParticleSystem");
    registry.Register<ImageFillProgressor>("GameCore.ImageFillProgressor");
    // The name carries no `GameCore.` prefix because the class is declared outside any namespace.
    registry.Register<SliderProgressor>("SliderProgressor");
}

} // namespace GameCore
