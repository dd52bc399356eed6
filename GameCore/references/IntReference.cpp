/*
 * Compound arithmetic for int references: each operator reads the current value, computes a
 * wrapped result, stores it with `SetValue` and reads it back.
 */
#include "GameCore/references/IntReference.h"

#include "engine/log/Log.h"

#include <cstdint>
#include <string>

namespace GameCore {

int IntReference::operator+=(int b) {
    SetValue(WrappingAdd(value(), b));
    return value();
}

int IntReference::operator-=(int b) {
    SetValue(WrappingSubtract(value(), b));
    return value();
}

int IntReference::operator*=(int b) {
    // Unsigned multiplication wraps modulo 2^32, where signed overflow would be undefined: 65536 *
    // 65536 gives 0.
    SetValue(static_cast<int>(static_cast<uint32_t>(value()) * static_cast<uint32_t>(b)));
    return value();
}

int IntReference::operator/=(int b) {
    const int current = value();
    if (b == 0) {
        Engine::Log::Error("IntReference: division by zero; the value stays " + std::to_string(current) +
                           ".");
        return current;
    }
    // INT_MIN / -1 overflows; as two's complement it wraps back to INT_MIN.
    SetValue(b == -1 ? WrappingSubtract(0, current) : current / b);
    return value();
}

} // namespace GameCore
