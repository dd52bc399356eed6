#pragma once

#include "GameCore/events/SceneEventColor.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

/// A colour variable, stored as {"r","g","b","a"} JSON (absent or unreadable: opaque white). Loading
/// writes through `SetValue`, so handlers hear the stored colour. When enabled, a colour that is
/// transparent black becomes opaque white, also as its default.
class ColorVariable : public SavableVariable<Engine::Color> {
public:
    void OnEnable() override;
    void SaveValue() override;
    void LoadValue() override;
    SceneEventColor& sceneEvent() override { return onValueChanged; }

    SceneEventColor onValueChanged;

    static void Describe(Engine::TypeBuilder<ColorVariable>& t);
};

} // namespace GameCore
