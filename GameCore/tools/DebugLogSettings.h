#pragma once

#include "GameCore/selectors/SingletonData.h"
#include "engine/math/Color.h"

namespace GameCore {

/// The colours of debug log text, a singleton data asset at "Data/DebugLogSettings". Every colour
/// function reads it at the moment of the call, so edits affect all later lines.
class DebugLogSettings final : public SingletonData<DebugLogSettings> {
public:
    static constexpr Engine::Color DefaultComponentColor{31.0f / 255.0f, 36.0f / 255.0f, 119.0f / 255.0f};
    static constexpr Engine::Color DefaultAssetColor{54.0f / 255.0f, 53.0f / 255.0f, 55.0f / 255.0f};
    static constexpr Engine::Color DefaultActionColor{0.0f, 102.0f / 255.0f, 51.0f / 255.0f};
    static constexpr Engine::Color DefaultErrorColor{179.0f / 255.0f, 0.0f, 0.0f};
    static constexpr Engine::Color DefaultWarningColor{248.0f / 255.0f, 201.0f / 255.0f, 20.0f / 255.0f};

    Engine::Color ComponentColor = DefaultComponentColor; ///< names of components
    Engine::Color AssetColor = DefaultAssetColor;         ///< names of data assets and events
    Engine::Color ActionColor = DefaultActionColor;       ///< action words and method names
    Engine::Color ErrorColor = DefaultErrorColor;         ///< error text
    Engine::Color WarningColor = DefaultWarningColor;     ///< warning text

    /// Nothing: the colours are authored.
    void ResetDefault() override {}

    static void Describe(Engine::TypeBuilder<DebugLogSettings>& t);
};

} // namespace GameCore
