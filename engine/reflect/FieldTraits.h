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
#include "engine/reflect/ContentContext.h"
#include "engine/reflect/TypeInfo.h"

#include <climits>
#include <concepts>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// How each field type reads from content, clones and dumps. Specialise for new value types.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {

/// "a string", "an object", ... for error messages.
std::string JsonKind(const nlohmann::json& json);
/// The qualified name of a registered type, or a readable C++ name.
std::string RegisteredName(std::type_index type);
/// The enumeration's value for a name or number, reporting errors to `context`.
bool LoadEnumValue(const nlohmann::json& json, std::type_index type, long long& value, LoadContext& context);
nlohmann::json DumpEnumValue(std::type_index type, long long value);

/// Adapts a resolved reference to the wanted type: the object itself when it is one, or the first
/// component of that kind on an entity. Null with an error when neither fits.
Object* AdaptReference(Object* found, bool (*isA)(Object*), std::type_index wanted, LoadContext& context);

bool ReadFloats(const nlohmann::json& json, float* out, size_t count, size_t minimum, LoadContext& context,
                const char* expected);
std::string DescribeExpected(std::type_index type);

/// Loads every member of a JSON object into a record of `type` at `self`; reports unknown members.
void LoadRecordFields(const nlohmann::json& json, const TypeInfo& type, void* self, LoadContext& context,
                      std::initializer_list<std::string_view> reserved = {});
void CloneRecordFields(const TypeInfo& type, const void* from, void* to, CloneContext& context);
nlohmann::json DumpRecordFields(const TypeInfo& type, const void* self);
const TypeInfo* FindRecordType(std::type_index type);
/// A new record of the type named in `json["type"]` (or of `declared` when absent) that is `declared`
/// or derives from it, as a `declared` pointer; null with an error otherwise.
void* CreateRecord(const nlohmann::json& json, const TypeInfo& declared, LoadContext& context,
                   const TypeInfo** made);

template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires {
    &T::Describe;
};

} // namespace detail

template <class T>
class FieldCodecOf final : public FieldCodec {
public:
    void Load(const nlohmann::json& json, void* value, LoadContext& context) const override {
        FieldTraits<T>::Load(json, *static_cast<T*>(value), context);
    }
    void Clone(const void* from, void* to, CloneContext& context) const override {
        FieldTraits<T>::Clone(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    }
    nlohmann::json Dump(const void* value) const override {
        return FieldTraits<T>::Dump(*static_cast<const T*>(value));
    }
    [[nodiscard]] std::string Expected() const override { return FieldTraits<T>::Expected(); }
};

/// The codec of a field type; one instance per type for the whole run.
template <class T>
const FieldCodec& CodecOf() {
    static const FieldCodecOf<T> codec;
    return codec;
}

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

// Values copied as they are.
template <class T>
struct PlainFieldTraits {
    static void Clone(const T& from, T& to, CloneContext&) { to = from; }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
    static void Load(const nlohmann::json& json, bool& value, LoadContext& context) {
        if (json.is_boolean())
            value = json.get<bool>();
        else
            context.Error("expected true or false, found " + detail::JsonKind(json));
    }
    static nlohmann::json Dump(bool value) { return value; }
    static std::string Expected() { return "bool"; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : PlainFieldTraits<T> {
    static void Load(const nlohmann::json& json, T& value, LoadContext& context) {
        long long read = 0;
        if (json.is_number_integer()) {
            if (json.is_number_unsigned() && json.get<unsigned long long>() > (unsigned long long)LLONG_MAX) {
                context.Error("integer out of range for " + Expected());
                return;
            }
            read = json.get<long long>();
        } else if (json.is_number_float() &&
                   json.get<double>() == static_cast<double>(static_cast<long long>(json.get<double>()))) {
            read = static_cast<long long>(json.get<double>());
        } else {
            context.Error("expected an integer, found " + detail::JsonKind(json));
            return;
        }
        if (read < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (read > 0 && static_cast<unsigned long long>(read) >
                             static_cast<unsigned long long>(std::numeric_limits<T>::max()))) {
            context.Error("integer " + std::to_string(read) + " out of range for " + Expected());
            return;
        }
        value = static_cast<T>(read);
    }
    static nlohmann::json Dump(T value) { return value; }
    static std::string Expected() { return std::is_same_v<T, int> ? "int" : "integer"; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainFieldTraits<T> {
    static void Load(const nlohmann::json& json, T& value, LoadContext& context) {
        if (json.is_number())
            value = json.get<T>();
        else
            context.Error("expected a number, found " + detail::JsonKind(json));
    }
    static nlohmann::json Dump(T value) { return value; }
    static std::string Expected() { return "float"; }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
    static void Load(const nlohmann::json& json, std::string& value, LoadContext& context) {
        if (json.is_string())
            value = json.get<std::string>();
        else
            context.Error("expected a string, found " + detail::JsonKind(json));
    }
    static nlohmann::json Dump(const std::string& value) { return value; }
    static std::string Expected() { return "string"; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainFieldTraits<E> {
    static void Load(const nlohmann::json& json, E& value, LoadContext& context) {
        long long read = 0;
        if (detail::LoadEnumValue(json, typeid(E), read, context)) value = static_cast<E>(read);
    }
    static nlohmann::json Dump(E value) {
        return detail::DumpEnumValue(typeid(E), static_cast<long long>(value));
    }
    static std::string Expected() { return detail::DescribeExpected(typeid(E)); }
};

template <size_t N, class V>
struct FloatVectorTraits : PlainFieldTraits<V> {
    static void Load(const nlohmann::json& json, V& value, LoadContext& context) {
        float f[N];
        if (detail::ReadFloats(json, f, N, N, context, Name()))
            for (size_t i = 0; i < N; ++i)
                value[static_cast<int>(i)] = f[i];
    }
    static nlohmann::json Dump(const V& value) {
        nlohmann::json out = nlohmann::json::array();
        for (size_t i = 0; i < N; ++i)
            out.push_back(value[static_cast<int>(i)]);
        return out;
    }
    static const char* Name() { return N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]"; }
    static std::string Expected() { return Name(); }
};

template <>
struct FieldTraits<Vector2> : FloatVectorTraits<2, Vector2> {};
template <>
struct FieldTraits<Vector3> : FloatVectorTraits<3, Vector3> {};
template <>
struct FieldTraits<Vector4> : FloatVectorTraits<4, Vector4> {};

template <>
struct FieldTraits<Quaternion> : PlainFieldTraits<Quaternion> {
    static void Load(const nlohmann::json& json, Quaternion& value, LoadContext& context);
    static nlohmann::json Dump(const Quaternion& value);
    static std::string Expected() { return "[x, y, z, w] or {\"euler\": [x, y, z]}"; }
};

template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
    static void Load(const nlohmann::json& json, Color& value, LoadContext& context);
    static nlohmann::json Dump(const Color& value);
    static std::string Expected() { return "[r, g, b, a] or \"#RRGGBBAA\""; }
};

template <>
struct FieldTraits<Rect> : PlainFieldTraits<Rect> {
    static void Load(const nlohmann::json& json, Rect& value, LoadContext& context);
    static nlohmann::json Dump(const Rect& value);
    static std::string Expected() { return "[x, y, width, height]"; }
};

template <>
struct FieldTraits<AnimationCurve> : PlainFieldTraits<AnimationCurve> {
    static void Load(const nlohmann::json& json, AnimationCurve& value, LoadContext& context);
    static nlohmann::json Dump(const AnimationCurve& value);
    static std::string Expected() { return "{\"keys\": [[time, value, inTangent, outTangent], ...]}"; }
};

template <>
struct FieldTraits<Gradient> : PlainFieldTraits<Gradient> {
    static void Load(const nlohmann::json& json, Gradient& value, LoadContext& context);
    static nlohmann::json Dump(const Gradient& value);
    static std::string Expected() {
        return "{\"colorKeys\": [[time, r, g, b], ...], \"alphaKeys\": [[time, alpha], ...]}";
    }
};

/// References: `{"asset": path}`, `{"ref": id}`, `{"template": path}` or null.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(const nlohmann::json& json, Ref<T>& value, LoadContext& context) {
        value.Reset();
        Object* found = context.ResolveReference(json);
        if (!found) return;
        Object* adapted = detail::AdaptReference(
            found, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, typeid(T), context);
        if (adapted) value = Ref<T>(dynamic_cast<T*>(adapted));
    }
    static void Clone(const Ref<T>& from, Ref<T>& to, CloneContext& context) {
        Object* original = ToObjectRef(from).get();
        Object* mapped = original ? context.Remap(original) : nullptr;
        to = mapped ? Ref<T>(dynamic_cast<T*>(mapped)) : from;
    }
    static nlohmann::json Dump(const Ref<T>& value) {
        Object* object = ToObjectRef(value).get();
        return object ? nlohmann::json(object->ToString()) : nlohmann::json(nullptr);
    }
    static std::string Expected() { return "a reference to " + detail::RegisteredName(typeid(T)); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(const nlohmann::json& json, std::vector<T>& value, LoadContext& context) {
        if (!json.is_array()) {
            context.Error("expected a list of " + FieldTraits<T>::Expected() + ", found " +
                          detail::JsonKind(json));
            return;
        }
        value.clear();
        value.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            LoadContext::Scope scope(context, i);
            FieldTraits<T>::Load(json[i], value[i], context);
        }
    }
    static void Clone(const std::vector<T>& from, std::vector<T>& to, CloneContext& context) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldTraits<T>::Clone(from[i], to[i], context);
    }
    static nlohmann::json Dump(const std::vector<T>& value) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : value)
            out.push_back(FieldTraits<T>::Dump(item));
        return out;
    }
    static std::string Expected() { return "a list of " + FieldTraits<T>::Expected(); }
};

/// Inline records: plain types that describe their fields.
template <detail::DescribedRecord T>
struct FieldTraits<T> {
    static void Load(const nlohmann::json& json, T& value, LoadContext& context) {
        const TypeInfo* type = detail::FindRecordType(typeid(T));
        if (!type) return context.Error("type " + detail::RegisteredName(typeid(T)) + " is not registered");
        if (!json.is_object()) return context.Error("expected an object, found " + detail::JsonKind(json));
        detail::LoadRecordFields(json, *type, &value, context);
    }
    static void Clone(const T& from, T& to, CloneContext& context) {
        to = from;
        if (const TypeInfo* type = detail::FindRecordType(typeid(T)))
            detail::CloneRecordFields(*type, &from, &to, context);
    }
    static nlohmann::json Dump(const T& value) {
        const TypeInfo* type = detail::FindRecordType(typeid(T));
        return type ? detail::DumpRecordFields(*type, &value) : nlohmann::json::object();
    }
    static std::string Expected() { return "an object of " + detail::RegisteredName(typeid(T)); }
};

/// Polymorphic inline values: an object naming its `"type"` (a registered record deriving from T);
/// without `"type"`, T itself. Null gives none. Copies are deep.
template <class Pointer, class T>
struct PolymorphicTraits {
    static void Load(const nlohmann::json& json, Pointer& value, LoadContext& context) {
        value.reset();
        if (json.is_null()) return;
        const TypeInfo* declared = detail::FindRecordType(typeid(T));
        if (!declared)
            return context.Error("type " + detail::RegisteredName(typeid(T)) + " is not registered");
        if (!json.is_object()) return context.Error("expected an object, found " + detail::JsonKind(json));
        const TypeInfo* made = nullptr;
        void* created = detail::CreateRecord(json, *declared, context, &made);
        if (!created) return;
        value = Pointer(static_cast<T*>(created));
        detail::LoadRecordFields(json, *made, MostDerived(value.get()), context, {"type"});
    }
    static void Clone(const Pointer& from, Pointer& to, CloneContext& context) {
        to.reset();
        if (!from) return;
        const TypeInfo* type = detail::FindRecordType(typeid(*from));
        const TypeInfo* declared = detail::FindRecordType(typeid(T));
        if (!type || !declared || !type->createRecord) return;
        void* self = type->createRecord();
        to = Pointer(static_cast<T*>(type->SelfAs(self, *declared)));
        detail::CloneRecordFields(*type, MostDerived(from.get()), self, context);
    }
    static nlohmann::json Dump(const Pointer& value) {
        if (!value) return nullptr;
        const TypeInfo* type = detail::FindRecordType(typeid(*value));
        if (!type) return nlohmann::json::object();
        nlohmann::json out = detail::DumpRecordFields(*type, MostDerived(value.get()));
        out["type"] = type->name;
        return out;
    }
    static std::string Expected() { return "an object of " + detail::RegisteredName(typeid(T)) + " or null"; }

private:
    // The record's own address, from which its type's field accessors work.
    static void* MostDerived(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<void*>(p);
        else
            return p;
    }
    static const void* MostDerived(const T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return p;
    }
};

template <class T>
struct FieldTraits<std::unique_ptr<T>> : PolymorphicTraits<std::unique_ptr<T>, T> {};
template <class T>
struct FieldTraits<std::shared_ptr<T>> : PolymorphicTraits<std::shared_ptr<T>, T> {};

} // namespace Engine
