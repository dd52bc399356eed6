#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace QuestEngine {

/// A button whose label shows a value through a format ("x2 {0}") and that can be made unpressable.
class RewardedButton : public Engine::Component {
public:
    /// The label becomes `_format` with `value` as {0}.
    void SetText(const std::string& value);
    [[nodiscard]] bool interactable() const;
    void SetInteractable(bool interactable);

    std::string _format = "{0}";
    Engine::Ref<Engine::RichLabel> _text;
    Engine::Ref<Engine::Selectable> _button;

    static void Describe(Engine::TypeBuilder<RewardedButton>& t);

protected:
    /// Takes an unset label from the descendants and an unset control from its own entity.
    void OnValidate() override;
};

} // namespace QuestEngine
