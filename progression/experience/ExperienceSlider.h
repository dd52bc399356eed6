#pragma once

#include "engine/core/Component.h"
#include "engine/events/Connection.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Slider.h"
#include "progression/experience/ExperienceController.h"

namespace QuestEngine {

/// Shows how full the player's level is: the slider at the filled fraction and the label
/// "experience/maximum". It follows the controller while enabled and shows the current state at once.
class ExperienceSlider : public Engine::Component {
public:
    /// Shows fraction `value` on the slider and the controller's numbers on the label.
    void OnExperianceChanged(float value);

    Engine::Ref<ExperienceController> ctrl;
    Engine::Ref<Engine::RichLabel> _experiensValues;
    Engine::Ref<Engine::Slider> _slider; ///< the entity's own slider when unset

    static void Describe(Engine::TypeBuilder<ExperienceSlider>& t);

    void OnValidate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Connections connections_;
};

} // namespace QuestEngine
