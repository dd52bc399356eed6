/*
 * Turns reflected field values into JSON and back, and copies records field by field. Loaders
 * report a problem to the LoadContext at its current path and mostly carry on, so one pass can
 * collect several errors. The record functions walk a TypeInfo and hand each field to its codec,
 * while enum and type names are looked up in the TypeRegistry. Most value loaders go through
 * ReadFloats into a local buffer, so a malformed list leaves the target value as it was.
 */
#include "engine/reflect/FieldTraits.h"

#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace detail {

// The wording completes messages of the form "expected ..., found ...". A JSON 2 is "an integer"
// but 2.0 is "a number", which explains why an enum field refuses the latter.
std::string JsonKind(const nlohmann::json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "a list";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

std::string RegisteredName(std::type_index type) {
    return TypeRegistry::Instance().NameOf(type);
}

// With registered names A and B this gives "one of A, B (or its number)". An enum the registry
// does not know can only be given as a number, so the text is then just "an integer".
std::string DescribeExpected(std::type_index type) {
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    if (!info) return "an integer";
    std::string text = "one of";
    for (size_t i = 0; i < info->values.size(); ++i)
        text += (i ? ", " : " ") + info->values[i].first;
    return text + " (or its number)";
}

// On failure `value` is left untouched and the error is already reported, so callers need only
// check the result.
bool LoadEnumValue(const nlohmann::json& json, std::type_index type, long long& value, LoadContext& context) {
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    // Integers are taken without checking them against the registered names, so a value that has
    // no name can still be loaded.
    if (json.is_number_integer()) {
        value = json.get<long long>();
        return true;
    }
    if (json.is_string() && info) {
        for (const auto& [name, v] : info->values)
            if (name == json.get<std::string>()) {
                value = v;
                return true;
            }
        context.Error("unknown value '" + json.get<std::string>() + "' of " + info->name + "; expected " +
                      DescribeExpected(type));
        return false;
    }
    context.Error("expected " + DescribeExpected(type) + ", found " + JsonKind(json));
    return false;
}

// Prefers the name and falls back to the number, both of which LoadEnumValue accepts. When two
// names share a value, the one registered first is written.
nlohmann::json DumpEnumValue(std::type_index type, long long value) {
    if (const EnumInfo* info = TypeRegistry::Instance().FindEnum(type))
        for (const auto& [name, v] : info->values)
            if (v == value) return name;
    return value;
}

// Returns `found` itself when it already has the wanted type, otherwise a matching part of the
// entity it names. A null result means the mismatch has been reported.
Object* AdaptReference(Object* found, bool (*isA)(Object*), std::type_index wanted, LoadContext& context) {
    if (isA(found)) return found;
    // An entity stands for its first component of the wanted kind.
    if (auto* entity = dynamic_cast<Entity*>(found)) {
        // The transform is tried before the component list, so it wins when both would match.
        // After it, the lowest component index wins.
        if (isA(&entity->transform())) return &entity->transform();
        for (size_t i = 0; i < entity->componentCount(); ++i)
            if (isA(&entity->componentAt(i))) return &entity->componentAt(i);
        context.Error("expected a reference to " + RegisteredName(wanted) + ", but entity '" +
                      entity->name() + "' has no such component");
        return nullptr;
    }
    context.Error("expected a reference to " + RegisteredName(wanted) + ", found " + found->ToString());
    return nullptr;
}

// Accepts between `minimum` and `count` numbers and writes only the entries present, so the caller
// must preset the optional ones. On failure `out` may be partly written: [1, "x", 3] stores the 1
// and then returns false. Callers therefore read into a buffer and use it only on true.
bool ReadFloats(const nlohmann::json& json, float* out, size_t count, size_t minimum, LoadContext& context,
                const char* expected) {
    if (!json.is_array() || json.size() < minimum || json.size() > count) {
        context.Error(std::string("expected ") + expected + ", found " +
                      (json.is_array() ? json.dump() : JsonKind(json)));
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) {
            context.Error(std::string("expected ") + expected + ", found " + json.dump());
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

const TypeInfo* FindRecordType(std::type_index type) {
    return TypeRegistry::Instance().Find(type);
}

// Goes through the members of the JSON, not the fields of the type, so a field absent from the
// content keeps the value it had. Names in `reserved` are skipped without an error, for members
// that are not fields.
void LoadRecordFields(const nlohmann::json& json, const TypeInfo& type, void* self, LoadContext& context,
                      std::initializer_list<std::string_view> reserved) {
    for (const auto& [key, value] : json.items()) {
        bool skip = false;
        for (std::string_view r : reserved)
            skip = skip || r == key;
        if (skip) continue;
        LoadContext::Scope scope(context, key);
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = type.FindField(key, &owner);
        if (!field) {
            // An unknown member is reported and skipped, and the remaining members are still
            // loaded.
            context.Error("unknown field '" + key + "' of " + type.name);
            continue;
        }
        // The field may be declared by a base type, whose part of the object can lie at another
        // address. SelfAs moves `self` to the owner's part before access locates the field in it.
        field->codec->Load(value, field->access(type.SelfAs(self, *owner)), context);
    }
}

// Walks from the given type up through its bases, adjusting both pointers at each level. `from`
// and `to` must both point to objects of `type`. The const is cast away because the same access
// function serves reading and writing.
void CloneRecordFields(const TypeInfo& type, const void* from, void* to, CloneContext& context) {
    void* source = const_cast<void*>(from);
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            field.codec->Clone(field.access(type.SelfAs(source, *t)), field.access(type.SelfAs(to, *t)),
                               context);
}

// Writes fields of the bases too, in one flat object, which matches how LoadRecordFields finds
// inherited fields by name.
nlohmann::json DumpRecordFields(const TypeInfo& type, const void* self) {
    nlohmann::json out = nlohmann::json::object();
    void* source = const_cast<void*>(self);
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            out[field.name] = field.codec->Dump(field.access(type.SelfAs(source, *t)));
    return out;
}

// Makes an empty record of the type named by "type", or of `declared` when there is no such
// member. The fields are not loaded here. `made` is set only on success and tells the caller the
// concrete type, since the returned pointer is already adjusted to `declared`.
void* CreateRecord(const nlohmann::json& json, const TypeInfo& declared, LoadContext& context,
                   const TypeInfo** made) {
    const TypeInfo* type = &declared;
    if (json.contains("type")) {
        // This scope ends with the block, so errors about the name point at ".type" while the
        // abstract-type error below points at the record itself.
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
        // The final SelfAs converts to `declared`, so the named type must derive from it or be it.
        // Types flagged isObject are refused even when they do.
        if (!type->IsA(declared) || type->isObject) {
            context.Error("type '" + type->name + "' is not a kind of " + declared.name);
            return nullptr;
        }
    }
    if (!type->createRecord) {
        context.Error("type '" + type->name + "' is abstract; name a concrete \"type\"");
        return nullptr;
    }
    *made = type;
    return type->SelfAs(type->createRecord(), declared);
}

} // namespace detail

// Takes either {"euler": [x, y, z]} in degrees or four components, which are normalised after
// reading. An object with further members beside "euler" falls through to ReadFloats and is
// reported there.
void FieldTraits<Quaternion>::Load(const nlohmann::json& json, Quaternion& value, LoadContext& context) {
    if (json.is_object() && json.size() == 1 && json.contains("euler")) {
        float e[3];
        LoadContext::Scope scope(context, "euler");
        if (detail::ReadFloats(json["euler"], e, 3, 3, context, "[x, y, z] in degrees"))
            value = Quaternion::Euler(e[0], e[1], e[2]);
        return;
    }
    float q[4];
    if (detail::ReadFloats(json, q, 4, 4, context, Expected().c_str()))
        value = Quaternion{q[0], q[1], q[2], q[3]}.normalized();
}

nlohmann::json FieldTraits<Quaternion>::Dump(const Quaternion& value) {
    return nlohmann::json::array({value.x, value.y, value.z, value.w});
}

void FieldTraits<Color>::Load(const nlohmann::json& json, Color& value, LoadContext& context) {
    if (json.is_string()) {
        if (auto c = Color::FromHex(json.get<std::string>()))
            value = *c;
        else
            context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                          json.get<std::string>() + "\"");
        return;
    }
    // Alpha is preset to 1 because three numbers are enough: [0.2, 0.4, 0.6] leaves c[3] alone and
    // gives an opaque colour.
    float c[4] = {0, 0, 0, 1};
    if (detail::ReadFloats(json, c, 4, 3, context, Expected().c_str())) value = Color{c[0], c[1], c[2], c[3]};
}

nlohmann::json FieldTraits<Color>::Dump(const Color& value) {
    return nlohmann::json::array({value.r, value.g, value.b, value.a});
}

void FieldTraits<Rect>::Load(const nlohmann::json& json, Rect& value, LoadContext& context) {
    float r[4];
    if (detail::ReadFloats(json, r, 4, 4, context, Expected().c_str())) value = Rect{r[0], r[1], r[2], r[3]};
}

nlohmann::json FieldTraits<Rect>::Dump(const Rect& value) {
    return nlohmann::json::array({value.x, value.y, value.width, value.height});
}

void FieldTraits<AnimationCurve>::Load(const nlohmann::json& json, AnimationCurve& value,
                                       LoadContext& context) {
    // Extra members are refused along with a missing "keys", so a misspelt name cannot pass
    // unnoticed.
    if (!json.is_object() || !json.contains("keys") || json.size() != 1)
        return context.Error("expected " + Expected());
    LoadContext::Scope scope(context, "keys");
    const auto& keys = json["keys"];
    if (!keys.is_array()) return context.Error("expected a list of keys, found " + detail::JsonKind(keys));
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) {
        LoadContext::Scope item(context, i);
        // Tangents are optional and default to 0, so [0.5, 2] becomes a key at time 0.5 with value
        // 2 and flat tangents. A malformed key is reported and left out, while the others are
        // still set.
        float k[4] = {0, 0, 0, 0};
        if (detail::ReadFloats(keys[i], k, 4, 2, context, "[time, value, inTangent, outTangent]"))
            frames.emplace_back(k[0], k[1], k[2], k[3]);
    }
    value.SetKeys(std::move(frames));
}

nlohmann::json FieldTraits<AnimationCurve>::Dump(const AnimationCurve& value) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : value.keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    // The inner pair starts with a string, so nlohmann builds an object with the member "keys"
    // here, not a nested list.
    return {{"keys", keys}};
}

void FieldTraits<Gradient>::Load(const nlohmann::json& json, Gradient& value, LoadContext& context) {
    if (!json.is_object())
        return context.Error("expected " + Expected() + ", found " + detail::JsonKind(json));
    // Keys are gathered first and set together after the loop, because SetKeys takes both lists at
    // once and the members may come in either order. The mode is applied as soon as it is met.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (const auto& [key, list] : json.items()) {
        LoadContext::Scope scope(context, key);
        if (key == "mode") {
            if (list == "Blend")
                value.SetMode(GradientMode::Blend);
            else if (list == "Fixed")
                value.SetMode(GradientMode::Fixed);
            else
                context.Error("expected \"Blend\" or \"Fixed\"");
            continue;
        }
        if (key != "colorKeys" && key != "alphaKeys") {
            context.Error("unknown member '" + key + "' of a gradient");
            continue;
        }
        if (!list.is_array()) {
            context.Error("expected a list of keys, found " + detail::JsonKind(list));
            continue;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            LoadContext::Scope item(context, i);
            float k[5] = {0, 0, 0, 0, 1};
            if (key == "colorKeys") {
                // Content puts the time first, but the key structs take it last, hence k[0] at the
                // end. Colour keys always get alpha 1, as transparency comes from the alpha keys.
                if (detail::ReadFloats(list[i], k, 4, 4, context, "[time, r, g, b]"))
                    colors.push_back({Color{k[1], k[2], k[3], 1}, k[0]});
            } else if (detail::ReadFloats(list[i], k, 2, 2, context, "[time, alpha]")) {
                alphas.push_back({k[1], k[0]});
            }
        }
    }
    // A list missing from the content is passed on empty.
    if (!value.SetKeys(std::move(colors), std::move(alphas)))
        context.Error("a gradient has at most 8 keys of each kind");
}

// Writes each key with its time first, in the order Load reads. The alpha inside a colour key is
// not written, since Load sets it to 1.
nlohmann::json FieldTraits<Gradient>::Dump(const Gradient& value) {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    for (const auto& k : value.colorKeys())
        colors.push_back({k.time, k.color.r, k.color.g, k.color.b});
    for (const auto& k : value.alphaKeys())
        alphas.push_back({k.time, k.alpha});
    return {{"colorKeys", colors},
            {"alphaKeys", alphas},
            {"mode", value.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

} // namespace Engine
