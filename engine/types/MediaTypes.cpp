/*
 * Fills the shared type registry with the tween enums and the UI, audio, animator and rendering
 * types, each under a fixed "Engine." name. It runs as one straight list whose order matters,
 * because a type's description can refer to a base that has to be known already. Some of those
 * bases are not registered here, so the engine types must be registered first.
 */
#include "engine/types/MediaTypes.h"

#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Light.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/Sprite.h"
#include "engine/media/StateMachineBehaviour.h"
#include "engine/media/Texture.h"
#include "engine/media/TrailRenderer.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterMediaTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEaseEnums();
    // Bases before the types deriving from them.
    registry.Register<Texture>("Engine.Texture");
    registry.Register<Sprite>("Engine.Sprite");
    registry.Register<RectTransform>("Engine.RectTransform");
    // Image and Label name Graphic as their base, so it goes ahead of them. Graphic in turn names
    // Component, which this function does not register: the chain Image, Graphic, Component relies
    // on the earlier engine registration.
    registry.Register<Graphic>("Engine.Graphic");
    registry.Register<Image>("Engine.Image");
    registry.Register<Label>("Engine.Label");
    registry.Register<RichLabel>("Engine.RichLabel");
    // Derives from Component directly, not from Graphic, so its place among the widgets is free.
    registry.Register<CanvasGroup>("Engine.CanvasGroup");
    // Must stay ahead of Button, whose Describe names Selectable as its base.
    registry.Register<Selectable>("Engine.Selectable");
    registry.Register<Button>("Engine.Button");
    registry.Register<Toggle>("Engine.Toggle");
    registry.Register<Slider>("Engine.Slider");
    registry.Register<ScrollRect>("Engine.ScrollRect");

    registry.Register<AudioClip>("Engine.AudioClip");
    registry.Register<AudioSource>("Engine.AudioSource");
    registry.Register<AudioMixerParameter>("Engine.AudioMixerParameter");
    registry.Register<AudioMixer>("Engine.AudioMixer");

    // Each pair carries its own value, so the order of the list assigns no numbers. An enumerator
    // added to the C++ enum needs a pair here too, or it has no registered name.
    registry.RegisterEnum<AnimatorControllerParameterType>(
        "Engine.AnimatorControllerParameterType", {{"Float", AnimatorControllerParameterType::Float},
                                                   {"Int", AnimatorControllerParameterType::Int},
                                                   {"Bool", AnimatorControllerParameterType::Bool},
                                                   {"Trigger", AnimatorControllerParameterType::Trigger}});
    // As in the other enums here, the text matches the enumerator's spelling; renaming an
    // enumerator does not change the text, so the two must be kept in step by hand.
    registry.RegisterEnum<AnimatorConditionMode>("Engine.AnimatorConditionMode",
                                                 {{"If", AnimatorConditionMode::If},
                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                  {"Greater", AnimatorConditionMode::Greater},
                                                  {"Less", AnimatorConditionMode::Less},
                                                  {"Equals", AnimatorConditionMode::Equals},
                                                  {"NotEqual", AnimatorConditionMode::NotEqual}});
    registry.RegisterEnum<AnimatorUpdateMode>(
        "Engine.AnimatorUpdateMode",
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Register<StateMachineBehaviour>("Engine.StateMachineBehaviour");
    registry.Register<AnimatorControllerParameter>("Engine.AnimatorControllerParameter");
    registry.Register<AnimatorCondition>("Engine.AnimatorCondition");
    registry.Register<AnimatorStateTransition>("Engine.AnimatorStateTransition");
    registry.Register<AnimationEvent>("Engine.AnimationEvent");
    registry.Register<AnimatorState>("Engine.AnimatorState");
    registry.Register<AnimatorController>("Engine.AnimatorController");
    registry.Register<Animator>("Engine.Animator");

    registry.Register<Camera>("Engine.Camera");
    // Registered just ahead of Light, in the same way that the animator enums come before the
    // animator classes.
    registry.RegisterEnum<LightType>(
        "Engine.LightType",
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    registry.Register<Light>("Engine.Light");
    registry.Register<MaterialTexture>("Engine.MaterialTexture");
    registry.Register<MaterialColor>("Engine.MaterialColor");
    registry.Register<MaterialFloat>("Engine.MaterialFloat");
    registry.Register<Material>("Engine.Material");
    // Keep this ahead of the more specific renderers below, following the rule that bases come
    // first.
    registry.Register<Renderer>("Engine.Renderer");
    registry.Register<TrailRenderer>("Engine.TrailRenderer");
    registry.Register<ParticleSystemRenderer>("Engine.ParticleSystemRenderer");
    registry.Register<ParticleShapeModule>("Engine.ParticleShapeModule");
    registry.Register<ParticleSystem>("Engine.ParticleSystem");
}

} // namespace Engine
