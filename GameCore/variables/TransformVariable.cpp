/*
 * Forwards pose and parent access to a referenced transform and stores its position, rotation and
 * local scale as three JSON texts. All accessors except parent() go through Required, which calls
 * value(), so the first access to a savable variable applies the stored pose before the transform
 * is read or changed. Setting position, rotation or scale acts on the transform directly: no
 * handlers are called, and nothing is stored until SaveValue runs.
 */
#include "GameCore/variables/TransformVariable.h"

#include "GameCore/variables/ValueJson.h"

#include <string>

namespace GameCore {

// Logs an error naming the caller through `what` when the reference is null, and still returns
// that null, so callers have to test the result.
Engine::Transform* TransformVariable::Required(const char* what) {
    Engine::Transform* transform = value();
    if (!transform)
        Engine::Log::Error(std::string("TransformVariable.") + what +
                               ": no transform is referenced; assign one first.",
                           this);
    return transform;
}

Engine::Transform* TransformVariable::parent() {
    // Read with value() and not Required, so a missing transform gives null without an error in
    // the log.
    Engine::Transform* transform = value();
    return transform ? transform->parent() : nullptr;
}

Engine::Vector3 TransformVariable::position() {
    Engine::Transform* transform = Required("position");
    return transform ? transform->position() : Engine::Vector3();
}

void TransformVariable::SetPosition(const Engine::Vector3& position) {
    if (Engine::Transform* transform = Required("SetPosition")) transform->SetPosition(position);
}

Engine::Quaternion TransformVariable::rotation() {
    Engine::Transform* transform = Required("rotation");
    return transform ? transform->rotation() : Engine::Quaternion::identity();
}

void TransformVariable::SetRotation(const Engine::Quaternion& rotation) {
    if (Engine::Transform* transform = Required("SetRotation")) transform->SetRotation(rotation);
}

Engine::Vector3 TransformVariable::localScale() {
    Engine::Transform* transform = Required("localScale");
    return transform ? transform->localScale() : Engine::Vector3();
}

void TransformVariable::SetLocalScale(const Engine::Vector3& scale) {
    if (Engine::Transform* transform = Required("SetLocalScale")) transform->SetLocalScale(scale);
}

Engine::Vector3 TransformVariable::forward() {
    Engine::Transform* transform = Required("forward");
    return transform ? transform->forward() : Engine::Vector3();
}

void TransformVariable::SetParentFrom(Engine::Transform* child) {
    Engine::Transform* transform = Required("SetParentFrom");
    // The held transform becomes the parent here, while in SetParentAs it becomes the child. A
    // null child is ignored without a log entry.
    if (transform && child) child->SetParent(transform);
}

void TransformVariable::SetParentAs(Engine::Transform* newParent) {
    if (Engine::Transform* transform = Required("SetParentAs")) transform->SetParent(newParent);
}

void TransformVariable::SaveValue() {
    // Read directly because value() on a savable variable not yet loaded would run LoadValue and
    // overwrite the live pose with the stored one just before it is saved.
    Engine::Transform* transform = _value.get();
    if (!transform) return;
    prefs().SetString(name() + ".position", ValueJson::FromVector3(transform->position()));
    prefs().SetString(name() + ".rotation", ValueJson::FromQuaternion(transform->rotation()));
    prefs().SetString(name() + ".localScale", ValueJson::FromVector3(transform->localScale()));
}

void TransformVariable::LoadValue() {
    // Going through value() here would call LoadValue again without end, since Loaded is still
    // false at this point.
    Engine::Transform* transform = _value.get();
    // Loaded stays false on this path, so a savable variable tries again on later reads until a
    // transform is assigned.
    if (!transform) return;
    const std::string position =
        prefs().GetString(name() + ".position", ValueJson::FromVector3(_positionDefault));
    // An absent key yields the default as JSON, and text that cannot be parsed falls back through
    // value_or. Each part does this separately: a stored position is kept even when the rotation
    // has to use _rotationDefault.
    transform->SetPosition(ValueJson::ToVector3(position).value_or(_positionDefault));
    const std::string rotation =
        prefs().GetString(name() + ".rotation", ValueJson::FromQuaternion(_rotationDefault));
    transform->SetRotation(ValueJson::ToQuaternion(rotation).value_or(_rotationDefault));
    const std::string scale =
        prefs().GetString(name() + ".localScale", ValueJson::FromVector3(_localScaleDefault));
    transform->SetLocalScale(ValueJson::ToVector3(scale).value_or(_localScaleDefault));
    Loaded = true;
}

void TransformVariable::Describe(Engine::TypeBuilder<TransformVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    ENGINE_FIELD(t, _positionDefault);
    ENGINE_FIELD(t, _rotationDefault);
    ENGINE_FIELD(t, _localScaleDefault);
    t.Operation<Engine::Transform*>("SetValue", &TransformVariable::SetValue);
    t.Property("position", &TransformVariable::SetPosition);
    t.Property("rotation", &TransformVariable::SetRotation);
    t.Property("localScale", &TransformVariable::SetLocalScale);
    t.Operation("SetParentFrom", &TransformVariable::SetParentFrom);
    t.Operation("SetParentAs", &TransformVariable::SetParentAs);
}

} // namespace GameCore
