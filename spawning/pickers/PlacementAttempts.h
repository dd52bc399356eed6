#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Brindle {

/// Navigation-mesh samples one placement may take before that spawn is skipped.
inline constexpr int MaxPlacementSamples = 30;
/// Random offsets drawn per sample to find one inside a sector before the sample counts as failed.
inline constexpr int MaxSectorDraws = 100;

/// Logs the first of a run of failed placements, and again only once a placement has succeeded, so
/// a spawner far from any mesh writes one line instead of one per check.
class PlacementFailureLog {
public:
    void Failed(std::string_view message, const Engine::Object* context);
    void Succeeded() { reported_ = false; }

private:
    bool reported_ = false;
};

} // namespace Brindle
