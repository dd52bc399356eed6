/*
 * Loads, clones and dumps single reflected values, picking the routine by the FieldKind in the
 * value's FieldDescriptor. LoadField, CloneField and DumpField call themselves for list elements
 * and for the fields of records, so a nested value passes through the same three switches at each
 * level. Values travel as void pointers; the descriptor says how to read them, and
 * TypeInfo::SelfAs turns a record's address into that of the base that declares a field. Load
 * problems go to the context, where Scope objects add the path step, and reading then carries on
 * with the next member or element, so a return says nothing about success.
 */
#include "engine/runtime/internal/FieldCodec.h"

#include "engine/core/Entity.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/internal/PersistentCallJson.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace Engine::detail {

std::string RegisteredName(std::type_index type) {
    return TypeRegistry::Instance().NameOf(type);
}

// Words the "found ..." half of the error messages. Whole numbers written without a fraction are
// "an integer", while 3.0 is stored as a float and so is called "a number".
std::string JsonKind(const ContentJson& json) {
    switch (json.type()) {
    case ContentJson::value_t::null:
        return "null";
    case ContentJson::value_t::object:
        return "an object";
    case ContentJson::value_t::array:
        return "a list";
    case ContentJson::value_t::string:
        return "a string";
    case ContentJson::value_t::boolean:
        return "a bool";
    case ContentJson::value_t::number_integer:
    case ContentJson::value_t::number_unsigned:
        return "an integer";
    case ContentJson::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

// `json` must already be known to be a number, since get<double>() throws on other kinds;
// LoadFloat and ReadFloats check that first. `size` is the size of the target, so 1e39 is refused
// for a float (largest about 3.4e38) but accepted for a double. `out` is written only on success.
bool ReadFinite(const ContentJson& json, size_t size, double& out, LoadContext& context) {
    const double number = json.get<double>();
    const double limit =
        size == sizeof(float) ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    if (std::isfinite(number) && std::fabs(number) <= limit) {
        out = number;
        return true;
    }
    // A value that is not finite has no useful text to quote, so the message just says "a number"
    // for it.
    context.Error("expected a finite number, found " +
                  (std::isfinite(number) ? DumpText(json) : std::string("a number")) + " (out of range for " +
                  (size == sizeof(float) ? "float" : "double") + ")");
    return false;
}

namespace {

// Numbers

/// Calls `f` with a value of the integer type that has the descriptor's size and signedness.
template <class F>
void WithInteger(const FieldDescriptor& field, F&& f) {
    // The callback gets a zero whose type is all that matters: callers take decltype of it to cast
    // the void pointer. `f` is compiled for all eight types, so its body has to be valid for each
    // of them. Sizes other than 1, 2 and 4 are treated as 64-bit.
    switch (field.size) {
    case 1:
        return field.isSigned ? f(std::int8_t{}) : f(std::uint8_t{});
    case 2:
        return field.isSigned ? f(std::int16_t{}) : f(std::uint16_t{});
    case 4:
        return field.isSigned ? f(std::int32_t{}) : f(std::uint32_t{});
    default:
        return field.isSigned ? f(std::int64_t{}) : f(std::uint64_t{});
    }
}

// Narrows without any check, so the range has to be settled by the caller; LoadInteger does this
// just before it calls.
void StoreInteger(const FieldDescriptor& field, void* value, long long number) {
    WithInteger(field, [&](auto zero) {
        *static_cast<decltype(zero)*>(value) = static_cast<decltype(zero)>(number);
    });
}

// Signed and unsigned values take separate ways so that a large std::uint64_t keeps its value:
// 2^63 sent through long long would come out negative.
nlohmann::json IntegerJson(const FieldDescriptor& field, const void* value) {
    nlohmann::json out;
    WithInteger(field, [&](auto zero) {
        const auto v = *static_cast<const decltype(zero)*>(value);
        if constexpr (std::is_signed_v<decltype(zero)>)
            out = static_cast<long long>(v);
        else
            out = static_cast<unsigned long long>(v);
    });
    return out;
}

// Widens the stored integer to long long, the form in which DumpEnum compares it with the
// registered values.
long long IntegerValue(const FieldDescriptor& field, const void* value) {
    long long out = 0;
    WithInteger(field,
                [&](auto zero) { out = static_cast<long long>(*static_cast<const decltype(zero)*>(value)); });
    return out;
}

// Names the exact type only for a plain int; integers of other types are all called "integer",
// whatever their size or sign.
std::string IntegerExpected(const FieldDescriptor& field) {
    return *field.type == typeid(int) ? "int" : "integer";
}

// Works in two steps: the JSON number becomes a long long, then that is tested against the limits
// of the field's own type. The field is written only after both steps succeed, so on an error it
// keeps its former value.
void LoadInteger(const ContentJson& json, const FieldDescriptor& field, void* value, LoadContext& context) {
    long long read = 0;
    if (json.is_number_integer()) {
        // Has to come before get<long long>(), which would turn a larger unsigned number into a
        // negative one. Because the number passes through long long, the largest accepted value is
        // 2^63 - 1, for unsigned 64-bit fields too.
        if (json.is_number_unsigned() && json.get<unsigned long long>() > (unsigned long long)LLONG_MAX)
            return context.Error("integer out of range for " + IntegerExpected(field));
        read = json.get<long long>();
    } else if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>()) {
        // A whole number written with a fraction or an exponent; outside the 64-bit range it has no
        // integer value at all.
        const double number = json.get<double>();
        // The upper bound is exclusive because 2^63 is exact as a double while 2^63 - 1 is not and
        // would round up to it. The test is written as a negation so that NaN would fail it as
        // well; infinity, which equals its own truncation, is stopped here too. Casting a double
        // outside this range to long long would be undefined.
        if (!(number >= -0x1p63 && number < 0x1p63))
            return context.Error("number " + DumpText(json) + " out of range for " + IntegerExpected(field));
        // Exact, since the fraction is known to be zero: 1e2 gives 100 and 3.0 gives 3, whereas
        // 2.5 never reaches this branch.
        read = static_cast<long long>(number);
    } else {
        return context.Error("expected an integer, found " + JsonKind(json));
    }
    bool fits = true;
    WithInteger(field, [&](auto zero) {
        using I = decltype(zero);
        // The lower limit is compared as signed, the upper one as unsigned, because the maximum of
        // std::uint64_t does not fit a long long. `read <= 0` keeps negative numbers out of the
        // unsigned comparison, where -1 would become a huge value. For std::uint8_t, 300 passes
        // the first test (300 >= 0) and fails the second (300 <= 255); -1 already fails the first.
        fits = read >= static_cast<long long>(std::numeric_limits<I>::min()) &&
               (read <= 0 || static_cast<unsigned long long>(read) <=
                                 static_cast<unsigned long long>(std::numeric_limits<I>::max()));
    });
    if (!fits)
        return context.Error("integer " + std::to_string(read) + " out of range for " +
                             IntegerExpected(field));
    StoreInteger(field, value, read);
}

void LoadFloat(const ContentJson& json, const FieldDescriptor& field, void* value, LoadContext& context) {
    if (!json.is_number()) return context.Error("expected a number, found " + JsonKind(json));
    double number = 0;
    if (!ReadFinite(json, field.size, number, context)) return;
    // ReadFinite was given the same size, so narrowing to float cannot overflow here; it may only
    // round.
    if (field.size == sizeof(float))
        *static_cast<float*>(value) = static_cast<float>(number);
    else
        *static_cast<double*>(value) = number;
}

// Enumerations

std::string EnumExpected(std::type_index type) {
    // Lists the names in registration order, such as "one of A, B (or its number)". An enum that
    // is not registered has no names to offer, so only "an integer" is expected.
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    if (!info) return "an integer";
    std::string text = "one of";
    for (size_t i = 0; i < info->values.size(); ++i)
        text += (i ? ", " : " ") + info->values[i].first;
    return text + " (or its number)";
}

void LoadEnum(const ContentJson& json, const FieldDescriptor& field, void* value, LoadContext& context) {
    const std::type_index type(*field.type);
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    if (json.is_number_integer()) return StoreInteger(field, value, json.get<long long>());
    if (json.is_string() && info) {
        // Names must match exactly, including case. A string given for an unregistered enum does
        // not get here and ends in the general message below.
        for (const auto& [name, v] : info->values)
            if (name == json.get<std::string>()) return StoreInteger(field, value, v);
        return context.Error("unknown value '" + json.get<std::string>() + "' of " + info->name +
                             "; expected " + EnumExpected(type));
    }
    context.Error("expected " + EnumExpected(type) + ", found " + JsonKind(json));
}

// Prefers the name over the number; when several names share a value, the first one registered is
// written.
nlohmann::json DumpEnum(const FieldDescriptor& field, const void* value) {
    const long long number = IntegerValue(field, value);
    if (const EnumInfo* info = TypeRegistry::Instance().FindEnum(*field.type))
        for (const auto& [name, v] : info->values)
            if (v == number) return name;
    // A value without a registered name, or of an unregistered enum, is kept as its number, a form
    // LoadEnum accepts too.
    return number;
}

// Math values

bool ReadFloats(const ContentJson& json, float* out, size_t count, size_t minimum, LoadContext& context,
                const std::string& expected) {
    // Accepts between `minimum` and `count` numbers and writes just as many entries of `out`.
    // Entries past the end of the list keep what the caller put there, which is how optional
    // trailing values get their defaults. After a failure `out` may be partly filled, so callers
    // read into a local array and copy it to the field only when this returns true.
    if (!json.is_array() || json.size() < minimum || json.size() > count) {
        context.Error("expected " + expected + ", found " +
                      (json.is_array() ? DumpText(json) : JsonKind(json)));
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        // Tested before the item's Scope opens, so a wrong kind of element is reported at the path
        // of the list, with the list quoted whole. A number out of range is reported at the path
        // of the element instead.
        if (!json[i].is_number()) {
            context.Error("expected " + expected + ", found " + DumpText(json));
            return false;
        }
        LoadContext::Scope item(context, i);
        double number = 0;
        if (!ReadFinite(json[i], sizeof(float), number, context)) return false;
        out[i] = static_cast<float>(number);
    }
    return true;
}

// Meant for sizes 2, 3 and 4; the last text stands for anything that is not 2 or 3.
const char* VectorExpected(size_t n) {
    return n == 2 ? "[x, y]" : n == 3 ? "[x, y, z]" : "[x, y, z, w]";
}

template <class V, size_t N>
void LoadVector(const ContentJson& json, void* value, LoadContext& context) {
    // Left uninitialised on purpose of the minimum: it equals N, so a successful read has filled
    // every entry.
    float f[N];
    if (ReadFloats(json, f, N, N, context, VectorExpected(N)))
        for (size_t i = 0; i < N; ++i)
            (*static_cast<V*>(value))[static_cast<int>(i)] = f[i];
}

// Writes the components in index order, the same list form that LoadVector reads.
template <class V, size_t N>
nlohmann::json DumpVector(const void* value) {
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < N; ++i)
        out.push_back((*static_cast<const V*>(value))[static_cast<int>(i)]);
    return out;
}

// These texts serve the errors of the loaders as well as ExpectedOf, so a message about a list of
// colours describes a colour in the same words as a message about a single one. When a loader
// accepts a new form, its text has to change with it.
constexpr const char* kQuaternionExpected = "[x, y, z, w] or {\"euler\": [x, y, z]}";
constexpr const char* kColorExpected = "[r, g, b, a] or \"#RRGGBBAA\"";
constexpr const char* kRectExpected = "[x, y, width, height]";
constexpr const char* kCurveExpected = "{\"keys\": [[time, value, inTangent, outTangent], ...]}";
constexpr const char* kGradientExpected =
    "{\"colorKeys\": [[time, r, g, b], ...], \"alphaKeys\": [[time, alpha], ...]}";
constexpr const char* kSceneEventExpected = "a list of calls [{\"target\": ..., \"method\": ...}]";

void LoadQuaternion(const ContentJson& json, Quaternion& value, LoadContext& context) {
    // The size test makes "euler" the sole member allowed: an object with anything beside it falls
    // through to ReadFloats, which rejects it for not being a list. contains() also has to hold
    // before json["euler"], as indexing a const object needs the key to exist.
    if (json.is_object() && json.size() == 1 && json.contains("euler")) {
        float e[3];
        LoadContext::Scope scope(context, "euler");
        if (ReadFloats(json["euler"], e, 3, 3, context, "[x, y, z] in degrees"))
            value = Quaternion::Euler(e[0], e[1], e[2]);
        return;
    }
    float q[4];
    if (!ReadFloats(json, q, 4, 4, context, kQuaternionExpected)) return;
    // In double, so that large components do not overflow the length.
    double length = 0;
    // Squaring a float component of 1e30 gives 1e60, far beyond a float but well within a double.
    for (float c : q)
        length += static_cast<double>(c) * c;
    length = std::sqrt(length);
    // Guards the division below. Lengths up to 1e-12 count as zero, so [0, 0, 0, 1e-13] is refused
    // as well.
    if (!(length > 1e-12))
        return context.Error("a rotation cannot be the zero quaternion, found " + DumpText(json) +
                             " (no rotation is [0, 0, 0, 1])");
    // Stores a unit quaternion whatever the length in the file: [0, 0, 0, 2] has length 2 and
    // becomes [0, 0, 0, 1]. A dumped rotation can therefore differ from the numbers that were
    // loaded.
    value = Quaternion{static_cast<float>(q[0] / length), static_cast<float>(q[1] / length),
                       static_cast<float>(q[2] / length), static_cast<float>(q[3] / length)};
}

void LoadColor(const ContentJson& json, Color& value, LoadContext& context) {
    if (json.is_string()) {
        // Text that FromHex does not accept leaves the colour as it was.
        if (auto c = Color::FromHex(json.get<std::string>()))
            value = *c;
        else
            context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                          json.get<std::string>() + "\"");
        return;
    }
    // The preset 1 is the alpha used when the list has three numbers: [1, 0, 0] becomes the opaque
    // red (1, 0, 0, 1).
    float c[4] = {0, 0, 0, 1};
    if (ReadFloats(json, c, 4, 3, context, kColorExpected)) value = Color{c[0], c[1], c[2], c[3]};
}

void LoadRect(const ContentJson& json, Rect& value, LoadContext& context) {
    float r[4];
    if (ReadFloats(json, r, 4, 4, context, kRectExpected)) value = Rect{r[0], r[1], r[2], r[3]};
}

// Needs an object with "keys" as its one member. Each key is read on its own, so several bad keys
// give several errors in a single pass.
void LoadCurve(const ContentJson& json, AnimationCurve& value, LoadContext& context) {
    if (!json.is_object() || !json.contains("keys") || json.size() != 1)
        return context.Error(std::string("expected ") + kCurveExpected);
    LoadContext::Scope scope(context, "keys");
    const auto& keys = json["keys"];
    if (!keys.is_array()) return context.Error("expected a list of keys, found " + JsonKind(keys));
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) {
        LoadContext::Scope item(context, i);
        // Time and value are required, the tangents default to 0: [0.5, 2] becomes a key at time
        // 0.5 with value 2 and flat tangents.
        float k[4] = {0, 0, 0, 0};
        if (ReadFloats(keys[i], k, 4, 2, context, "[time, value, inTangent, outTangent]"))
            frames.emplace_back(k[0], k[1], k[2], k[3]);
    }
    // Reached even when some keys were reported; those are left out and the rest are set.
    value.SetKeys(std::move(frames));
}

nlohmann::json DumpCurve(const AnimationCurve& value) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : value.keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys}};
}

// Gathers both key lists first and sets them together after the loop, so the members may come in
// any order. A wrong member is reported and skipped while the others are still read.
void LoadGradient(const ContentJson& json, Gradient& value, LoadContext& context) {
    if (!json.is_object())
        return context.Error(std::string("expected ") + kGradientExpected + ", found " + JsonKind(json));
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (const auto& [key, list] : json.items()) {
        LoadContext::Scope scope(context, key);
        // The mode is set at once, as it does not depend on the keys. A value that is not a string
        // simply equals neither name and gets the same error.
        if (key == "mode") {
            if (list == "Blend")
                value.SetMode(GradientMode::Blend);
            else if (list == "Fixed")
                value.SetMode(GradientMode::Fixed);
            else
                context.Error("expected \"Blend\" or \"Fixed\"");
            continue;
        }
        // From here on `key` is one of the two list names, which is why the loop below only has to
        // test for "colorKeys".
        if (key != "colorKeys" && key != "alphaKeys") {
            context.Error("unknown member '" + CopyText(key) + "' of a gradient");
            continue;
        }
        if (!list.is_array()) {
            context.Error("expected a list of keys, found " + JsonKind(list));
            continue;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            LoadContext::Scope item(context, i);
            float k[5] = {0, 0, 0, 0, 1};
            if (key == "colorKeys") {
                // The file puts the time first, the key structs put it last: [0.5, 1, 0, 0]
                // becomes the colour (1, 0, 0) at time 0.5. Alpha is fixed at 1 here because it
                // has keys of its own.
                if (ReadFloats(list[i], k, 4, 4, context, "[time, r, g, b]"))
                    colors.push_back({Color{k[1], k[2], k[3], 1}, k[0]});
            } else if (ReadFloats(list[i], k, 2, 2, context, "[time, alpha]")) {
                alphas.push_back({k[1], k[0]});
            }
        }
    }
    // The vectors are moved from, so they must not be used after this call. A list missing from
    // the file is passed as an empty one.
    if (!value.SetKeys(std::move(colors), std::move(alphas)))
        context.Error("a gradient has at most 8 keys of each kind");
}

nlohmann::json DumpGradient(const Gradient& value) {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    for (const auto& k : value.colorKeys())
        colors.push_back({k.time, k.color.r, k.color.g, k.color.b});
    for (const auto& k : value.alphaKeys())
        alphas.push_back({k.time, k.alpha});
    return {{"colorKeys", colors},
            {"alphaKeys", alphas},
            {"mode", value.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

// References

/// Adapts a resolved reference to the wanted type: the object itself when it is one, or the first
/// component of that kind on an entity. Null with an error when neither fits.
Object* AdaptReference(Object* found, const FieldDescriptor& field, LoadContext& context) {
    // `found` must not be null: the last message calls ToString() on it. LoadReference returns
    // early in that case.
    if (field.isA(found)) return found;
    if (auto* entity = dynamic_cast<Entity*>(found)) {
        // Asked before the components, so where both would fit the field gets the transform.
        if (field.isA(&entity->transform())) return &entity->transform();
        // Components are tried in their order on the entity. With two of the wanted kind the first
        // one wins, so changing their order changes what such a reference resolves to.
        for (size_t i = 0; i < entity->componentCount(); ++i)
            if (field.isA(&entity->componentAt(i))) return &entity->componentAt(i);
        context.Error("expected a reference to " + RegisteredName(*field.type) + ", but entity '" +
                      entity->name() + "' has no such component");
        return nullptr;
    }
    context.Error("expected a reference to " + RegisteredName(*field.type) + ", found " + found->ToString());
    return nullptr;
}

void LoadReference(const ContentJson& json, const FieldDescriptor& field, void* value,
                   JsonLoadContext& context) {
    // Cleared first, so every failure below leaves a null reference and not the previous target.
    field.set(value, nullptr);
    Object* found = context.ResolveReference(json);
    // No error is added here for a null result; this function only reports an object of the wrong
    // kind, through AdaptReference.
    if (!found) return;
    if (Object* adapted = AdaptReference(found, field, context)) field.set(value, adapted);
}

// Gives the object's descriptive text, or null for an empty reference; it is not the form that
// ResolveReference is handed on loading.
nlohmann::json ObjectText(Object* object) {
    return object ? nlohmann::json(object->ToString()) : nlohmann::json(nullptr);
}

// Records

const TypeInfo* FindRecordType(const std::type_info& type) {
    return TypeRegistry::Instance().Find(std::type_index(type));
}

/// Loads every member of a JSON object into a record of `type` at `self`; reports unknown members.
void LoadRecordFields(const ContentJson& json, const TypeInfo& type, void* self, JsonLoadContext& context,
                      std::initializer_list<std::string_view> reserved = {}) {
    // Driven by the members of the JSON, not by the fields of the type: a field the file does not
    // mention is not touched and keeps the value it already has. `self` has to be the address of
    // an object of `type`, not of one of its bases.
    for (const auto& [key, value] : json.items()) {
        bool skip = false;
        for (std::string_view r : reserved)
            skip = skip || r == key;
        if (skip) continue;
        LoadContext::Scope scope(context, key);
        const TypeInfo* owner = nullptr;
        // Also fills `owner` with the type that declares the field, which can be a base of `type`.
        const FieldInfo* field = type.FindField(key, &owner);
        if (!field) {
            context.Error("unknown field '" + CopyText(key) + "' of " + type.name);
            continue;
        }
        // field->access expects the address of the declaring type. A base may lie at an offset
        // inside the object, so `self` is converted to `owner` first.
        LoadField(value, *field->descriptor, field->access(type.SelfAs(self, *owner)), context);
    }
}

// Both addresses must belong to objects of exactly the given `type`; each level of the base chain
// then converts them for its own fields.
void CloneRecordFields(const TypeInfo& type, const void* from, void* to, CloneContext& context) {
    // access() takes a non-const pointer; the source is only read through it. DumpRecordFields
    // does the same.
    void* source = const_cast<void*>(from);
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            CloneField(*field.descriptor, field.access(type.SelfAs(source, *t)),
                       field.access(type.SelfAs(to, *t)), context);
}

// Puts the fields of the type and of all its bases into one flat object, matching
// LoadRecordFields, which looks up each name without regard to the level that declares it.
nlohmann::json DumpRecordFields(const TypeInfo& type, const void* self) {
    nlohmann::json out = nlohmann::json::object();
    void* source = const_cast<void*>(self);
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            out[field.name] = DumpField(*field.descriptor, field.access(type.SelfAs(source, *t)));
    return out;
}

void LoadRecord(const ContentJson& json, const FieldDescriptor& field, void* value,
                JsonLoadContext& context) {
    const TypeInfo* type = FindRecordType(*field.type);
    if (!type) return context.Error("type " + RegisteredName(*field.type) + " is not registered");
    if (!json.is_object()) return context.Error("expected an object, found " + JsonKind(json));
    LoadRecordFields(json, *type, value, context);
}

/// A new record of the type named in `json["type"]` (or of `declared` when absent) that is `declared`
/// or derives from it, as a `declared` pointer; null with an error otherwise.
void* CreateRecord(const ContentJson& json, const TypeInfo& declared, LoadContext& context,
                   const TypeInfo** made) {
    // Without a "type" member the declared type itself is made. The result is a raw pointer that
    // the caller has to take over, and `made` is set only when there is one.
    const TypeInfo* type = &declared;
    if (json.contains("type")) {
        LoadContext::Scope scope(context, "type");
        if (!json["type"].is_string()) {
            context.Error("expected a type name, found " + JsonKind(json["type"]));
            return nullptr;
        }
        type = TypeRegistry::Instance().Find(json["type"].get<std::string>());
        if (!type) {
            context.Error("unknown type '" + json["type"].get<std::string>() + "'");
            return nullptr;
        }
        // Two conditions: the named type has to be the declared one or derive from it, and it must
        // not be an Object type, because those are not held as records.
        if (!type->IsA(declared) || type->isObject) {
            context.Error("type '" + type->name + "' is not a kind of " + declared.name);
            return nullptr;
        }
    }
    // Also reached without a "type" member when the declared type has no factory, so for such a
    // field the file has to name a concrete type.
    if (!type->createRecord) {
        context.Error("type '" + type->name + "' is abstract; name a concrete \"type\"");
        return nullptr;
    }
    *made = type;
    // createRecord yields the address of the concrete type; the caller stores a pointer to
    // `declared`, which can differ from it when the base is not at the start of the object.
    return type->SelfAs(type->createRecord(), declared);
}

// Null in the file is a valid value and gives an empty field. Any error before the record exists
// gives an empty field too, since the old one is dropped first.
void LoadPolymorphic(const ContentJson& json, const FieldDescriptor& field, void* value,
                     JsonLoadContext& context) {
    field.adopt(value, nullptr);
    if (json.is_null()) return;
    const TypeInfo* declared = FindRecordType(*field.type);
    if (!declared) return context.Error("type " + RegisteredName(*field.type) + " is not registered");
    if (!json.is_object()) return context.Error("expected an object, found " + JsonKind(json));
    const TypeInfo* made = nullptr;
    void* created = CreateRecord(json, *declared, context, &made);
    if (!created) return;
    // The field takes ownership before the members are read, so the record has an owner while
    // nested loads run.
    field.adopt(value, created);
    // adopt() takes a pointer to the declared type, whereas pointee() gives the address that goes
    // with the concrete type, as LoadRecordFields needs for `*made`. "type" is reserved because
    // CreateRecord has already used it.
    LoadRecordFields(json, *made, field.pointee(value), context, {"type"});
}

// Makes a new record of the source's dynamic type, not the declared one, so derived fields survive
// the copy. `from` and `to` must be different fields: the target is emptied before the source is
// looked at.
void ClonePolymorphic(const FieldDescriptor& field, const void* from, void* to, CloneContext& context) {
    field.adopt(to, nullptr);
    const void* source = field.pointee(from);
    if (!source) return;
    const TypeInfo* type = FindRecordType(*field.dynamicType(from));
    const TypeInfo* declared = FindRecordType(*field.type);
    // Without registration or a factory no copy can be made; the target stays null and nothing is
    // reported.
    if (!type || !declared || !type->createRecord) return;
    void* self = type->createRecord();
    // `self` remains the concrete address and is used for the fields below, while the field itself
    // gets the pointer converted to the declared type.
    field.adopt(to, type->SelfAs(self, *declared));
    CloneRecordFields(*type, source, self, context);
}

nlohmann::json DumpPolymorphic(const FieldDescriptor& field, const void* value) {
    const void* self = field.pointee(value);
    if (!self) return nullptr;
    const TypeInfo* type = FindRecordType(*field.dynamicType(value));
    // The dynamic type is not registered, so neither its fields nor its name are known; the empty
    // object still tells it apart from null.
    if (!type) return nlohmann::json::object();
    nlohmann::json out = DumpRecordFields(*type, self);
    // Set after the fields, so the type name holds this key whatever they contain. It is what
    // CreateRecord reads to pick the type.
    out["type"] = type->name;
    return out;
}

// Scene events

std::vector<std::type_index> EventArguments(const FieldDescriptor& field) {
    // Turns the descriptor's array of type_info pointers into type_index values, in argument
    // order, for LoadPersistentCalls.
    std::vector<std::type_index> types;
    for (size_t i = 0; i < field.argumentCount; ++i)
        types.emplace_back(*field.arguments[i]);
    return types;
}

// Edits a separate list of the calls and hands it to the target afterwards. Both the target of a
// call and an argument that is an object go through Remap, so that calls between cloned objects
// stay among the clones; empty references and arguments of other kinds are kept.
void CloneSceneEvent(const FieldDescriptor& field, const void* from, void* to, CloneContext& context) {
    std::vector<PersistentCall> calls = field.calls(from);
    for (PersistentCall& call : calls) {
        if (Object* target = call.target.get()) call.target = Ref<Object>(context.Remap(target));
        if (auto* object = std::get_if<Ref<Object>>(&call.argument))
            if (Object* argument = object->get()) *object = Ref<Object>(context.Remap(argument));
    }
    field.setCalls(to, std::move(calls));
}

} // namespace

// `value` must point to a live object of the type `field` describes, as the casts below are not
// checked. For a bool or a string of the wrong kind the old value stays.
void LoadField(const ContentJson& json, const FieldDescriptor& field, void* value, JsonLoadContext& context) {
    switch (field.kind) {
    case FieldKind::Bool:
        if (json.is_boolean())
            *static_cast<bool*>(value) = json.get<bool>();
        else
            context.Error("expected true or false, found " + JsonKind(json));
        return;
    case FieldKind::Integer:
        return LoadInteger(json, field, value, context);
    case FieldKind::Float:
        return LoadFloat(json, field, value, context);
    case FieldKind::String:
        if (json.is_string())
            *static_cast<std::string*>(value) = json.get<std::string>();
        else
            context.Error("expected a string, found " + JsonKind(json));
        return;
    case FieldKind::Enum:
        return LoadEnum(json, field, value, context);
    case FieldKind::Vector2:
        return LoadVector<Vector2, 2>(json, value, context);
    case FieldKind::Vector3:
        return LoadVector<Vector3, 3>(json, value, context);
    case FieldKind::Vector4:
        return LoadVector<Vector4, 4>(json, value, context);
    case FieldKind::Quaternion:
        return LoadQuaternion(json, *static_cast<Quaternion*>(value), context);
    case FieldKind::Color:
        return LoadColor(json, *static_cast<Color*>(value), context);
    case FieldKind::Rect:
        return LoadRect(json, *static_cast<Rect*>(value), context);
    case FieldKind::Curve:
        return LoadCurve(json, *static_cast<AnimationCurve*>(value), context);
    case FieldKind::Gradient:
        return LoadGradient(json, *static_cast<Gradient*>(value), context);
    case FieldKind::Reference:
        return LoadReference(json, field, value, context);
    case FieldKind::List:
        if (!json.is_array())
            return context.Error("expected a list of " + ExpectedOf(*field.element) + ", found " +
                                 JsonKind(json));
        // Done once, before any element address is taken, since growing a list may move its
        // elements. An input that is not a list has already returned, so it leaves the old
        // elements alone.
        field.resize(value, json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            LoadContext::Scope scope(context, i);
            // Elements use their own descriptor, so lists of records or of lists need no extra
            // code. The Scope adds the index, and a bad element does not stop the ones after it.
            LoadField(json[i], *field.element, field.at(value, i), context);
        }
        return;
    case FieldKind::Record:
        return LoadRecord(json, field, value, context);
    case FieldKind::Polymorphic:
        return LoadPolymorphic(json, field, value, context);
    case FieldKind::SceneEvent: {
        std::vector<PersistentCall> calls;
        LoadPersistentCalls(json, EventArguments(field), calls, context);
        // The calls that were read are set even if LoadPersistentCalls reported errors about
        // others.
        field.setCalls(value, std::move(calls));
        return;
    }
    }
}

// Plain values are simply assigned. The kinds with a case of their own can contain references to
// objects, which have to be led to the clones through Remap.
void CloneField(const FieldDescriptor& field, const void* from, void* to, CloneContext& context) {
    switch (field.kind) {
    case FieldKind::Reference: {
        Object* original = field.get(from);
        Object* mapped = original ? context.Remap(original) : nullptr;
        // When Remap has no counterpart to give, the reference is copied as it is and goes on
        // pointing at the original object. An empty reference takes the same way.
        if (mapped)
            field.set(to, mapped);
        else
            field.assign(to, from);
        return;
    }
    case FieldKind::List: {
        const size_t count = field.count(from);
        field.resize(to, count);
        for (size_t i = 0; i < count; ++i)
            CloneField(*field.element, field.at(const_cast<void*>(from), i), field.at(to, i), context);
        return;
    }
    case FieldKind::Record:
        // The whole record is assigned first, which also covers members that are not registered as
        // fields. The fields are then cloned again one by one, because the assignment alone leaves
        // their references on the original objects.
        field.assign(to, from);
        if (const TypeInfo* type = FindRecordType(*field.type)) CloneRecordFields(*type, from, to, context);
        return;
    case FieldKind::Polymorphic:
        return ClonePolymorphic(field, from, to, context);
    case FieldKind::SceneEvent:
        return CloneSceneEvent(field, from, to, context);
    default:
        field.assign(to, from);
        return;
    }
}

// Mostly mirrors the forms LoadField reads; references are the exception, being written as text by
// ObjectText.
nlohmann::json DumpField(const FieldDescriptor& field, const void* value) {
    switch (field.kind) {
    case FieldKind::Bool:
        return *static_cast<const bool*>(value);
    case FieldKind::Integer:
        return IntegerJson(field, value);
    case FieldKind::Float:
        // The size decides between float and double, as it does in LoadFloat; reading a float
        // through a double pointer would run past its end.
        if (field.size == sizeof(float)) return *static_cast<const float*>(value);
        return *static_cast<const double*>(value);
    case FieldKind::String:
        return *static_cast<const std::string*>(value);
    case FieldKind::Enum:
        return DumpEnum(field, value);
    case FieldKind::Vector2:
        return DumpVector<Vector2, 2>(value);
    case FieldKind::Vector3:
        return DumpVector<Vector3, 3>(value);
    case FieldKind::Vector4:
        return DumpVector<Vector4, 4>(value);
    case FieldKind::Quaternion: {
        const auto& q = *static_cast<const Quaternion*>(value);
        return nlohmann::json::array({q.x, q.y, q.z, q.w});
    }
    case FieldKind::Color: {
        const auto& c = *static_cast<const Color*>(value);
        return nlohmann::json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Rect: {
        const auto& r = *static_cast<const Rect*>(value);
        return nlohmann::json::array({r.x, r.y, r.width, r.height});
    }
    case FieldKind::Curve:
        return DumpCurve(*static_cast<const AnimationCurve*>(value));
    case FieldKind::Gradient:
        return DumpGradient(*static_cast<const Gradient*>(value));
    case FieldKind::Reference:
        return ObjectText(field.get(value));
    case FieldKind::List: {
        nlohmann::json out = nlohmann::json::array();
        for (size_t i = 0, n = field.count(value); i < n; ++i)
            out.push_back(DumpField(*field.element, field.at(const_cast<void*>(value), i)));
        return out;
    }
    case FieldKind::Record: {
        const TypeInfo* type = FindRecordType(*field.type);
        // An unregistered record type has no known fields, so it is shown as an empty object.
        return type ? DumpRecordFields(*type, value) : nlohmann::json::object();
    }
    case FieldKind::Polymorphic:
        return DumpPolymorphic(field, value);
    case FieldKind::SceneEvent:
        return DumpPersistentCalls(field.calls(value));
    }
    return nullptr;
}

// Describes what a field accepts, for the "expected ..." half of an error. It recurses through
// lists: a list of lists of floats reads "a list of a list of float".
std::string ExpectedOf(const FieldDescriptor& field) {
    switch (field.kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Integer:
        return IntegerExpected(field);
    case FieldKind::Float:
        return "float";
    case FieldKind::String:
        return "string";
    case FieldKind::Enum:
        return EnumExpected(*field.type);
    case FieldKind::Vector2:
        return VectorExpected(2);
    case FieldKind::Vector3:
        return VectorExpected(3);
    case FieldKind::Vector4:
        return VectorExpected(4);
    case FieldKind::Quaternion:
        return kQuaternionExpected;
    case FieldKind::Color:
        return kColorExpected;
    case FieldKind::Rect:
        return kRectExpected;
    case FieldKind::Curve:
        return kCurveExpected;
    case FieldKind::Gradient:
        return kGradientExpected;
    case FieldKind::Reference:
        return "a reference to " + RegisteredName(*field.type);
    case FieldKind::List:
        return "a list of " + ExpectedOf(*field.element);
    case FieldKind::Record:
        return "an object of " + RegisteredName(*field.type);
    case FieldKind::Polymorphic:
        return "an object of " + RegisteredName(*field.type) + " or null";
    case FieldKind::SceneEvent:
        return kSceneEventExpected;
    }
    return {};
}

} // namespace Engine::detail
