#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;
struct PersistentCall;

/// The shapes of field values the host knows how to read from content, copy and show.
enum class FieldKind : std::uint8_t {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    Curve,
    Gradient,
    Reference,   ///< `Ref<T>`
    List,        ///< `std::vector<T>` of any kind
    Record,      ///< a plain type that describes its fields
    Polymorphic, ///< `std::unique_ptr<T>` or `std::shared_ptr<T>` to a record
    SceneEvent,  ///< `SceneEvent<Args...>`
};

/// What the host needs to know about the C++ type of a field: its kind and, type-erased, the few
/// operations on it that depend on the C++ type. The host reads and writes content through these, so
/// the headers that game types include never see a content format. Built by `FieldTraits<T>` as a
/// constant; members a kind does not use stay null.
struct FieldDescriptor {
    FieldKind kind = FieldKind::Bool;
    /// The value's type; for references the referred type, for polymorphic values the declared type,
    /// for lists the list type.
    const std::type_info* type = nullptr;
    /// Integers, floats and enumerations: the size in bytes and whether the values are signed.
    std::uint8_t size = 0;
    bool isSigned = false;
    /// Copies one value over another (every kind but lists, polymorphic values and scene events).
    void (*assign)(void* to, const void* from) = nullptr;

    // Lists.
    const FieldDescriptor* element = nullptr;
    std::size_t (*count)(const void* list) = nullptr;
    /// Empties the list, then fills it with `count` default elements.
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    // References.
    /// The object a handle refers to; null when empty or destroyed.
    Object* (*get)(const void* ref) = nullptr;
    /// Points the handle at `object` (empty when null or not of the referred type).
    void (*set)(void* ref, Object* object) = nullptr;
    /// Whether an object is of the referred type.
    bool (*isA)(Object* object) = nullptr;

    // Polymorphic values.
    /// The pointee at its own (most derived) address, or null.
    void* (*pointee)(const void* pointer) = nullptr;
    /// The dynamic type of the pointee; call only when there is one.
    const std::type_info* (*dynamicType)(const void* pointer) = nullptr;
    /// Takes ownership of a new pointee given as its declared type; null empties the pointer.
    void (*adopt)(void* pointer, void* declared) = nullptr;

    // Scene events.
    const std::type_info* arguments[2] = {nullptr, nullptr};
    std::uint8_t argumentCount = 0;
    const std::vector<PersistentCall>& (*calls)(const void* event) = nullptr;
    void (*setCalls)(void* event, std::vector<PersistentCall> calls) = nullptr;
};

} // namespace Engine
