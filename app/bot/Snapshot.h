#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App {

/// A top-down picture of the running world: the terrains shaded by height and slope, the ways of the
/// waypoint network, a walked path, and the visible entities as dots coloured by kind.
class Snapshot {
public:
    struct Kind {
        std::string name;
        uint8_t r, g, b;
        int count;
    };

    /// Draws the active scene with `path` (world points, in order) and writes it to `file` as a PNG of
    /// `size` pixels on its longer side. False, with `error` set, when it cannot be written.
    static bool Write(const std::string& file, const std::vector<Engine::Vector3>& path, int size,
                      std::vector<Kind>& legend, std::string& error);
};

} // namespace App
