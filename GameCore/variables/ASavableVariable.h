#pragma once

#include "GameCore/variables/IResetable.h"
#include "engine/core/Asset.h"

namespace GameCore {

/// A named data asset holding one value, optionally persisted in the preferences store under the
/// asset's name. Enabling a savable variable loads it; disabling it saves it.
class ASavableVariable : public Engine::Asset, public IResetable {
public:
    /// Whether the value persists in the preferences store.
    [[nodiscard]] virtual bool IsSavable() const = 0;
    /// Writes the value to the store.
    virtual void SaveValue() = 0;
    /// Reads the value from the store.
    virtual void LoadValue() = 0;

    void OnEnable() override {
        if (IsSavable()) LoadValue();
    }
    void OnDisable() override {
        if (IsSavable()) SaveValue();
    }
};

} // namespace GameCore
