#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Which pointers (fingers, or mouse buttons) a touch control listens to. A pointer is numbered by
/// `PointerEventData::button`; bit n of `allowedFingers` admits pointer n (-1: all).
struct FingerFilter {
    int allowedFingers = -1;
    /// Whether only the first admitted pointer of a gesture counts while it is held.
    bool singleFinger = true;

    /// True when pointer `finger` is admitted.
    [[nodiscard]] bool Admits(int finger) const {
        return finger >= 0 && finger < 32 && (allowedFingers & (1 << finger)) != 0;
    }

    static void Describe(TypeBuilder<FingerFilter>& t) {
        ENGINE_FIELD(t, allowedFingers);
        ENGINE_FIELD(t, singleFinger);
    }
};

} // namespace Engine
