/*
 * Turns a JSON list of calls into PersistentCall values and back. Each entry goes through the same
 * steps: resolve the target, check the method name, choose an overload from the argument or the
 * event's types, then append the finished call. Overload choice always runs through one search
 * over the target and, for an entity, its components, with a predicate saying which operation
 * fits. Problems go to the load context under the path scope open at that moment, and a call that
 * fails partway is not appended, while its neighbours still load.
 */
#include "engine/runtime/internal/PersistentCallJson.h"

#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/internal/FieldCodec.h"

#include <climits>

namespace Engine {

namespace detail {

namespace {

// Null means the type has no registry entry; callers treat that as having no operations.
const TypeInfo* TypeOf(const Object& object) {
    return TypeRegistry::Instance().Find(object.typeName());
}

// Formats types for error messages: int and std::string give "(int, string)", and an empty list
// gives "()".
std::string ParameterList(const std::vector<std::type_index>& types) {
    std::string text = "(";
    for (size_t i = 0; i < types.size(); ++i) {
        if (i) text += ", ";
        const std::type_index t = types[i];
        text += t == typeid(bool)          ? "bool"
                : t == typeid(int)         ? "int"
                : t == typeid(float)       ? "float"
                : t == typeid(std::string) ? "string"
                                           : TypeRegistry::Instance().NameOf(t);
    }
    return text + ")";
}

// The operation that fits, on the target or (for an entity) on its first component that has it.
struct Found {
    Object* target = nullptr;
    const OperationInfo* operation = nullptr;
};

// The object's own operations are tried before its components, and components in index order, so
// the first fit wins even if a later component also has one. When nothing fits, both pointers of
// the result are null.
template <class Fits>
Found FindOn(Object& object, std::string_view method, Fits fits) {
    if (const TypeInfo* type = TypeOf(object))
        for (const OperationInfo* op : type->FindOperations(method))
            if (fits(*op)) return {&object, op};
    if (auto* entity = dynamic_cast<Entity*>(&object)) {
        for (size_t i = 0; i < entity->componentCount(); ++i) {
            Component& component = entity->componentAt(i);
            if (const TypeInfo* type = TypeOf(component))
                for (const OperationInfo* op : type->FindOperations(method))
                    if (fits(*op)) return {&component, op};
        }
    }
    return {};
}

// What an object argument is passed as to `operation`: the object itself when the parameter takes it,
// otherwise, for an entity, its component of the parameter's type (its transform for a transform), as
// in fields. Null when neither fits.
Object* AdaptArgument(Object& argument, const OperationInfo& operation) {
    if (operation.AcceptsObject(&argument)) return &argument;
    auto* entity = dynamic_cast<Entity*>(&argument);
    if (!entity) return nullptr;
    if (operation.AcceptsObject(&entity->transform())) return &entity->transform();
    for (size_t i = 0; i < entity->componentCount(); ++i)
        if (operation.AcceptsObject(&entity->componentAt(i))) return &entity->componentAt(i);
    return nullptr;
}

// Accepts any overload, so a misspelt name is reported as unknown before argument matching starts.
// Later failures can then list the overloads that do exist.
bool HasAnyOperation(Object& object, std::string_view method) {
    return FindOn(object, method, [](const OperationInfo&) { return true; }).operation != nullptr;
}

// Visits the same places as FindOn but does not stop at the first hit, so the message shows every
// candidate the search could have reached.
std::string DescribeOverloads(Object& object, std::string_view method) {
    std::string text;
    auto collect = [&](Object& o) {
        if (const TypeInfo* type = TypeOf(o))
            for (const OperationInfo* op : type->FindOperations(method)) {
                if (!text.empty()) text += ", ";
                text += op->Signature();
            }
    };
    collect(object);
    if (auto* entity = dynamic_cast<Entity*>(&object))
        for (size_t i = 0; i < entity->componentCount(); ++i)
            collect(entity->componentAt(i));
    return text;
}

// Appends at most one call. Every early return below leaves `calls` untouched, so the list holds
// only calls with a resolved target and operation.
void LoadCall(const ContentJson& json, const std::vector<std::type_index>& eventArguments,
              std::vector<PersistentCall>& calls, JsonLoadContext& context) {
    if (!json.is_object())
        return context.Error("expected a call {\"target\": ..., \"method\": ...}, found " + JsonKind(json));
    // Unknown members are all reported, but they don't stop the load: the rest of the call is
    // still checked.
    for (const auto& [key, value] : json.items())
        if (key != "target" && key != "method" && key != "arg" && key != "mode") {
            LoadContext::Scope scope(context, key);
            context.Error("unknown member '" + CopyText(key) +
                          "' of a call (expected target, method, arg, mode)");
        }
    if (!json.contains("target") || !json.contains("method"))
        return context.Error("a call needs a \"target\" and a \"method\"");
    Object* target = nullptr;
    {
        LoadContext::Scope scope(context, "target");
        target = context.ResolveReference(json["target"]);
        // Only a JSON null gets its message here; any other reference that does not resolve ends
        // the call without a further one.
        if (!target) {
            if (json["target"].is_null()) context.Error("a call needs a target");
            return;
        }
    }
    std::string method;
    {
        LoadContext::Scope scope(context, "method");
        if (!json["method"].is_string())
            return context.Error("expected an operation name, found " + JsonKind(json["method"]));
        method = json["method"].get<std::string>();
        if (!HasAnyOperation(*target, method))
            return context.Error("unknown operation '" + method + "' on " + target->ToString());
    }
    // A missing mode and an empty string mean the same: choose from the argument and the event's
    // types. A mode of another kind also reads as empty here and is refused just below.
    std::string mode =
        json.contains("mode") && json["mode"].is_string() ? json["mode"].get<std::string>() : "";
    if (json.contains("mode") && !json["mode"].is_string()) {
        LoadContext::Scope scope(context, "mode");
        return context.Error("\"mode\" must be a string");
    }

    PersistentCall call;
    call.method = method;
    Found found;
    const bool hasArg = json.contains("arg");
    // Matches the whole parameter list, with no conversions. The inner lambda holds its own copy
    // of the types, since the outer parameter is gone by the time FindOn calls it.
    auto exact = [](std::vector<std::type_index> types) {
        return [types](const OperationInfo& op) { return op.parameters() == types; };
    };

    if (hasArg) {
        // Problems of a static argument are the argument's.
        LoadContext::Scope argScope(context, "arg");
        const ContentJson& arg = json["arg"];
        // An "arg" makes the call static whatever the mode says; in this branch the mode matters
        // only as "float", which sends a whole number past the int overload.
        call.mode = PersistentCall::Mode::Static;
        if (arg.is_boolean()) {
            found = FindOn(*target, method, exact({typeid(bool)}));
            call.argument = arg.get<bool>();
        } else if (arg.is_number_integer() && mode != "float") {
            found = FindOn(*target, method, exact({typeid(int)}));
            if (found.operation) {
                // The range is checked as a double, which holds both int limits exactly, before
                // narrowing. With an int overload present, 3000000000 is an error and does not
                // fall back to a float overload.
                const double number = arg.get<double>();
                if (number < INT_MIN || number > INT_MAX)
                    return context.Error("integer " + DumpText(arg) + " out of range for int");
                call.argument = arg.get<int>();
            } else {
                // With no int overload, a whole number may still feed a float one: 5 is passed as
                // 5.0f.
                found = FindOn(*target, method, exact({typeid(float)}));
                call.argument = arg.get<float>();
            }
        } else if (arg.is_number()) {
            found = FindOn(*target, method, exact({typeid(float)}));
            double number = 0;
            if (!ReadFinite(arg, sizeof(float), number, context)) return;
            call.argument = static_cast<float>(number);
        } else if (arg.is_string()) {
            found = FindOn(*target, method, exact({typeid(std::string)}));
            call.argument = arg.get<std::string>();
        } else if (arg.is_object() || arg.is_null()) {
            // Stays null for a JSON null, which is matched against object-taking operations like
            // any other reference.
            Object* object = nullptr;
            if (arg.is_object()) {
                object = context.ResolveReference(arg);
                if (!object) return;
            }
            // An operation taking the object itself is preferred to one taking a component of it.
            Object* passed = object;
            found = FindOn(*target, method, [object](const OperationInfo& op) {
                return op.TakesObject() && op.AcceptsObject(object);
            });
            // The cast yields null for a null object, so a null argument skips this second pass.
            if (!found.operation && dynamic_cast<Entity*>(object)) {
                // The predicate also records what to pass. FindOn stops at the first fit, so
                // `passed` belongs to the operation found and is not overwritten by a later
                // candidate.
                found = FindOn(*target, method, [&](const OperationInfo& op) {
                    passed = op.TakesObject() ? AdaptArgument(*object, op) : nullptr;
                    return passed != nullptr;
                });
                // Separates two failures: some overload takes an object but nothing on this entity
                // suits it, or no overload takes objects at all, which the general error below
                // covers.
                if (!found.operation && FindOn(*target, method, [](const OperationInfo& op) {
                                            return op.TakesObject();
                                        }).operation) {
                    return context.Error("entity '" + object->name() + "' has no component that operation '" +
                                         method + "' of " + target->ToString() + " takes (it has " +
                                         DescribeOverloads(*target, method) + ")");
                }
            }
            call.argument = Ref<Object>(passed);
        } else {
            return context.Error("a static argument must be a bool, a number, a string or a reference");
        }
        if (!found.operation)
            return context.Error("operation '" + method + "' of " + target->ToString() + " does not take a " +
                                 JsonKind(json["arg"]) + " argument (it has " +
                                 DescribeOverloads(*target, method) + ")");
    } else {
        // For an event with an int, no mode tries (int) first and then (). Mode "dynamic" allows
        // no fallback to (), and any other mode goes straight to ().
        const bool wantDynamic = mode == "dynamic" || (mode.empty() && !eventArguments.empty());
        if (wantDynamic && !eventArguments.empty()) found = FindOn(*target, method, exact(eventArguments));
        if (found.operation) {
            call.mode = PersistentCall::Mode::Dynamic;
        } else if (mode != "dynamic") {
            found = FindOn(*target, method, exact({}));
            call.mode = PersistentCall::Mode::Void;
        }
        LoadContext::Scope scope(context, "method");
        if (!found.operation)
            return context.Error("operation '" + method + "' of " + target->ToString() + " takes " +
                                 DescribeOverloads(*target, method) + ", not " +
                                 (mode == "dynamic" || eventArguments.empty()
                                      ? ParameterList(eventArguments)
                                      : ParameterList(eventArguments) + " or ()"));
    }
    // The target stored may be a component of the entity named in the JSON, because that is where
    // the operation was found.
    call.target = Ref<Object>(found.target);
    call.operation = found.operation;
    calls.push_back(std::move(call));
}

} // namespace

void LoadPersistentCalls(const ContentJson& json, const std::vector<std::type_index>& eventArguments,
                         std::vector<PersistentCall>& calls, JsonLoadContext& context) {
    if (!json.is_array()) return context.Error("expected a list of calls, found " + JsonKind(json));
    for (size_t i = 0; i < json.size(); ++i) {
        // The index scope puts the position of the call into the path of each problem reported
        // inside it.
        LoadContext::Scope scope(context, i);
        LoadCall(json[i], eventArguments, calls, context);
    }
}

// A target reference that no longer yields an object is written as null; the method name is kept.
nlohmann::json DumpPersistentCalls(const std::vector<PersistentCall>& calls) {
    nlohmann::json out = nlohmann::json::array();
    for (const PersistentCall& call : calls) {
        Object* target = call.target.get();
        nlohmann::json item = {
            {"target", target ? nlohmann::json(target->ToString()) : nlohmann::json(nullptr)},
            {"method", call.method}};
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // A null object reference is written as "arg": null, while a call holding no
                // argument gets no "arg" at all. The difference matters on loading, where the
                // presence of "arg" makes a call static.
                if constexpr (std::is_same_v<V, Ref<Object>>) {
                    Object* o = v.get();
                    item["arg"] = o ? nlohmann::json(o->ToString()) : nlohmann::json(nullptr);
                } else if constexpr (!std::is_same_v<V, std::monostate>) {
                    item["arg"] = v;
                }
            },
            call.argument);
        out.push_back(std::move(item));
    }
    return out;
}

} // namespace detail
} // namespace Engine
