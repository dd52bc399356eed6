/*
 * Implements the members of the int, float, string, transform and rect transform references that
 * do more than forward a value. Writes go through `SetValue`, so the same code serves constant and
 * variable mode, while the transform accessors act on the referenced object and log an error if it
 * is null.
 */
#include "GameCore/references/References.h"

#include "engine/log/Log.h"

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
    // The product is formed in unsigned arithmetic, so it wraps: 2147483647 * 2 gives -2.
    SetValue(static_cast<int>(static_cast<uint32_t>(value()) * static_cast<uint32_t>(b)));
    return value();
}

int IntReference::operator/=(int b) {
    // Read once, so the check, the message and the quotient share one number; -7 divided by 2
    // gives -3.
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

float FloatReference::DefaultValue() const {
    // A linked variable takes precedence, and `_defaultValue` is used only without one.
    if (FloatVariable* variable = LinkedVariable()) return variable->DefaultValue();
    return _defaultValue;
}

std::string StringReference::operator+=(const std::string& text) {
    // Builds a whole new string, so the change goes through `SetValue` instead of editing the
    // stored text in place.
    SetValue(value() + text);
    return value();
}

Engine::Vector3 TransformReference::position() const {
    if (Engine::Transform* transform = value()) return transform->position();
    Engine::Log::Error("TransformReference.position: no transform is referenced.");
    return Engine::Vector3();
}

void TransformReference::SetPosition(const Engine::Vector3& position) {
    // Only the transform is moved; the reference keeps pointing at the same object.
    if (Engine::Transform* transform = value())
        transform->SetPosition(position);
    else
        Engine::Log::Error("TransformReference.SetPosition: no transform is referenced; nothing moved.");
}

Engine::Vector2 RectTransformReference::anchoredPosition() const {
    if (Engine::RectTransform* rect = value()) return rect->anchoredPosition();
    Engine::Log::Error("RectTransformReference.anchoredPosition: no rect transform is referenced.");
    return Engine::Vector2();
}

void RectTransformReference::SetAnchoredPosition(const Engine::Vector2& position) {
    if (Engine::RectTransform* rect = value())
        rect->SetAnchoredPosition(position);
    else
        Engine::Log::Error(
            "RectTransformReference.SetAnchoredPosition: no rect transform is referenced; nothing moved.");
}

} // namespace GameCore
