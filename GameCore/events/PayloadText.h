#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/text/Format.h"

#include <string>

namespace GameCore {

// The text form of event payloads in debug lines.

inline std::string PayloadText(bool value) {
    return value ? "True" : "False";
}
inline std::string PayloadText(int value) {
    return Engine::Format("{0}", value);
}
inline std::string PayloadText(float value) {
    return Engine::Format("{0}", value);
}
inline std::string PayloadText(const std::string& value) {
    return value;
}
inline std::string PayloadText(const Engine::Vector2& value) {
    return value.ToString();
}
inline std::string PayloadText(const Engine::Object* value) {
    return value ? value->ToString() : "null";
}
/// A collision shows the other collider.
inline std::string PayloadText(const Engine::Collision& value) {
    return PayloadText(value.collider.get());
}

/// The text form of a payload for the trace: its debug text where it has one (found also in the
/// payload's own namespace), "?" otherwise.
template <class T>
std::string TracedText(const T& value) {
    if constexpr (requires { PayloadText(value); })
        return PayloadText(value);
    else
        return "?";
}

} // namespace GameCore
