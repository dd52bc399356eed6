#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"
#include "engine/reflect/FieldDescriptor.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// The descriptor of a field type: `FieldTraits<T>::descriptor`, and `FieldTraits<T>::Type`, the type
/// the descriptor's operations see (a type may stand for a base it extends). Specialise for a new type
/// by deriving from the traits of the type it is read as.
template <class T, class Enable = void>
struct FieldTraits;

/// The descriptor of a field type; one constant per type for the whole run.
template <class T>
constexpr const FieldDescriptor& DescriptorOf() {
    return FieldTraits<T>::descriptor;
}

namespace detail {

/// The qualified name of a registered type, or a readable C++ name.
std::string RegisteredName(std::type_index type);

template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires {
    &T::Describe;
};

/// A field value's address as the type its descriptor works on.
template <class T>
void* AsFieldValue(T* value) {
    return static_cast<typename FieldTraits<T>::Type*>(value);
}

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

/// Values copied as they are and told apart by their kind alone.
template <class T>
constexpr FieldDescriptor Plain(FieldKind kind) {
    return {.kind = kind, .type = &typeid(T), .assign = &Assign<T>};
}

/// Numbers and enumerations, which the host stores by size and signedness.
template <class T, class Representation = T>
constexpr FieldDescriptor Number(FieldKind kind) {
    return {.kind = kind,
            .type = &typeid(T),
            .size = sizeof(T),
            .isSigned = std::is_signed_v<Representation>,
            .assign = &Assign<T>};
}

template <class T>
struct ValueTraits {
    using Type = T;
};

} // namespace detail

/// The type name used in operation signatures and messages.
template <class D>
std::string TypeNameForMessages() {
    if constexpr (std::is_same_v<D, bool>)
        return "bool";
    else if constexpr (std::is_same_v<D, int>)
        return "int";
    else if constexpr (std::is_same_v<D, float>)
        return "float";
    else if constexpr (std::is_same_v<D, std::string>)
        return "string";
    else if constexpr (std::is_pointer_v<D>)
        return detail::RegisteredName(typeid(std::remove_pointer_t<D>));
    else
        return detail::RegisteredName(typeid(D));
}

template <>
struct FieldTraits<bool> : detail::ValueTraits<bool> {
    static constexpr FieldDescriptor descriptor = detail::Plain<bool>(FieldKind::Bool);
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : detail::ValueTraits<T> {
    static constexpr FieldDescriptor descriptor = detail::Number<T>(FieldKind::Integer);
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : detail::ValueTraits<T> {
    static_assert(sizeof(T) == sizeof(float) || sizeof(T) == sizeof(double));
    static constexpr FieldDescriptor descriptor = detail::Number<T>(FieldKind::Float);
};

template <>
struct FieldTraits<std::string> : detail::ValueTraits<std::string> {
    static constexpr FieldDescriptor descriptor = detail::Plain<std::string>(FieldKind::String);
};

/// Enumerations: by the names registered with `TypeRegistry::RegisterEnum`, or by number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : detail::ValueTraits<E> {
    static constexpr FieldDescriptor descriptor =
        detail::Number<E, std::underlying_type_t<E>>(FieldKind::Enum);
};

template <>
struct FieldTraits<Vector2> : detail::ValueTraits<Vector2> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Vector2>(FieldKind::Vector2);
};
template <>
struct FieldTraits<Vector3> : detail::ValueTraits<Vector3> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Vector3>(FieldKind::Vector3);
};
template <>
struct FieldTraits<Vector4> : detail::ValueTraits<Vector4> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Vector4>(FieldKind::Vector4);
};
template <>
struct FieldTraits<Quaternion> : detail::ValueTraits<Quaternion> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Quaternion>(FieldKind::Quaternion);
};
template <>
struct FieldTraits<Color> : detail::ValueTraits<Color> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Color>(FieldKind::Color);
};
template <>
struct FieldTraits<Rect> : detail::ValueTraits<Rect> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Rect>(FieldKind::Rect);
};
template <>
struct FieldTraits<AnimationCurve> : detail::ValueTraits<AnimationCurve> {
    static constexpr FieldDescriptor descriptor = detail::Plain<AnimationCurve>(FieldKind::Curve);
};
template <>
struct FieldTraits<Gradient> : detail::ValueTraits<Gradient> {
    static constexpr FieldDescriptor descriptor = detail::Plain<Gradient>(FieldKind::Gradient);
};

/// References: `{"asset": path}`, `{"ref": id}`, `{"template": path}` or null. A `Ref<SomeComponent>`
/// given an entity stands for that entity's first component of the kind.
template <class T>
struct FieldTraits<Ref<T>> : detail::ValueTraits<Ref<T>> {
    static Object* Get(const void* ref) { return ToObjectRef(*static_cast<const Ref<T>*>(ref)).get(); }
    static void Set(void* ref, Object* object) {
        *static_cast<Ref<T>*>(ref) = Ref<T>(object ? dynamic_cast<T*>(object) : nullptr);
    }
    static bool IsA(Object* object) { return dynamic_cast<T*>(object) != nullptr; }

    static constexpr FieldDescriptor descriptor = {.kind = FieldKind::Reference,
                                                   .type = &typeid(T),
                                                   .assign = &detail::Assign<Ref<T>>,
                                                   .get = &Get,
                                                   .set = &Set,
                                                   .isA = &IsA};
};

template <class T>
struct FieldTraits<std::vector<T>> : detail::ValueTraits<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "a list of bools has no addressable elements");
    using List = std::vector<T>;
    static std::size_t Count(const void* list) { return static_cast<const List*>(list)->size(); }
    static void Resize(void* list, std::size_t count) {
        static_cast<List*>(list)->clear();
        static_cast<List*>(list)->resize(count);
    }
    static void* At(void* list, std::size_t index) {
        return detail::AsFieldValue(&(*static_cast<List*>(list))[index]);
    }

    static constexpr FieldDescriptor descriptor = {.kind = FieldKind::List,
                                                   .type = &typeid(List),
                                                   .element = &FieldTraits<T>::descriptor,
                                                   .count = &Count,
                                                   .resize = &Resize,
                                                   .at = &At};
};

/// Inline records: plain types that describe their fields.
template <detail::DescribedRecord T>
struct FieldTraits<T> : detail::ValueTraits<T> {
    static constexpr FieldDescriptor descriptor = detail::Plain<T>(FieldKind::Record);
};

/// Polymorphic inline values: an object naming its `"type"` (a registered record deriving from T);
/// without `"type"`, T itself. Null gives none. Copies are deep.
template <class Pointer, class T>
struct PolymorphicTraits : detail::ValueTraits<Pointer> {
    static void* Pointee(const void* pointer) {
        T* p = static_cast<const Pointer*>(pointer)->get();
        if constexpr (std::is_polymorphic_v<T>)
            return p ? dynamic_cast<void*>(p) : nullptr;
        else
            return p;
    }
    static const std::type_info* DynamicType(const void* pointer) {
        return &typeid(*static_cast<const Pointer*>(pointer)->get());
    }
    static void Adopt(void* pointer, void* declared) {
        *static_cast<Pointer*>(pointer) = Pointer(static_cast<T*>(declared));
    }

    static constexpr FieldDescriptor descriptor = {.kind = FieldKind::Polymorphic,
                                                   .type = &typeid(T),
                                                   .pointee = &Pointee,
                                                   .dynamicType = &DynamicType,
                                                   .adopt = &Adopt};
};

template <class T>
struct FieldTraits<std::unique_ptr<T>> : PolymorphicTraits<std::unique_ptr<T>, T> {};
template <class T>
struct FieldTraits<std::shared_ptr<T>> : PolymorphicTraits<std::shared_ptr<T>, T> {};

} // namespace Engine
