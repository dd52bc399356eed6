/*
 * Enters the media types in the type registry, each under a fixed "Engine." name. Content uses
 * such a name in its "type" entry, as an audio clip does with "Engine.AudioClip", so a name
 * changed here no longer matches content written with the old one. Small structs held inside an
 * asset or component are registered like the classes that hold them, and enums also give a text
 * name for their values.
 */
#include "engine/media/RegisterMedia.h"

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

namespace Engine {

void RegisterMedia(TypeRegistry& registry) {
    registry.Register<Texture>("Engine.Texture");
    registry.Register<Sprite>("Engine.Sprite");

    registry.Register<AudioClip>("Engine.AudioClip");
    registry.Register<AudioSource>("Engine.AudioSource");
    // The element type of the mixer's parameter list, entered ahead of the mixer itself.
    registry.Register<AudioMixerParameter>("Engine.AudioMixerParameter");
    registry.Register<AudioMixer>("Engine.AudioMixer");

    // Each pair ties a text name to an enumerator. The list is written by hand, so a value added
    // to the enum has no name here until it gets its own pair.
    registry.RegisterEnum<AnimatorControllerParameterType>(
        "Engine.AnimatorControllerParameterType", {{"Float", AnimatorControllerParameterType::Float},
                                                   {"Int", AnimatorControllerParameterType::Int},
                                                   {"Bool", AnimatorControllerParameterType::Bool},
                                                   {"Trigger", AnimatorControllerParameterType::Trigger}});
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
    // Its conditions field is a list of AnimatorCondition, entered just above.
    registry.Register<AnimatorStateTransition>("Engine.AnimatorStateTransition");
    registry.Register<AnimationEvent>("Engine.AnimationEvent");
    registry.Register<AnimatorState>("Engine.AnimatorState");
    registry.Register<AnimatorController>("Engine.AnimatorController");
    registry.Register<Animator>("Engine.Animator");

    registry.Register<Camera>("Engine.Camera");
    // The type of Light's type field; the three pairs cover the whole enum.
    registry.RegisterEnum<LightType>(
        "Engine.LightType",
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    registry.Register<Light>("Engine.Light");
    // Material keeps a separate list for each kind of value, so textures, colours and floats each
    // have an element type to register.
    registry.Register<MaterialTexture>("Engine.MaterialTexture");
    registry.Register<MaterialColor>("Engine.MaterialColor");
    registry.Register<MaterialFloat>("Engine.MaterialFloat");
    registry.Register<Material>("Engine.Material");
    registry.Register<Renderer>("Engine.Renderer");
    registry.Register<TrailRenderer>("Engine.TrailRenderer");
    registry.Register<ParticleSystemRenderer>("Engine.ParticleSystemRenderer");
    // ParticleSystem holds this struct by value in its shape field, so it has an entry although it
    // is neither an asset nor a component.
    registry.Register<ParticleShapeModule>("Engine.ParticleShapeModule");
    registry.Register<ParticleSystem>("Engine.ParticleSystem");
}

} // namespace Engine
