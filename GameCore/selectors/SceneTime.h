#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// The engine clock for editor wiring.
class SceneTime final : public Engine::Asset {
public:
    /// Seconds of scaled time since the game started.
    [[nodiscard]] float _Time() const;
    /// The global time scale (1 = real time).
    [[nodiscard]] float TimeScale() const;
    void SetTimeScale(float scale);
    /// Scaled seconds of the current frame.
    [[nodiscard]] float deltaTime() const;

    static void Describe(Engine::TypeBuilder<SceneTime>& t);
};

} // namespace GameCore
