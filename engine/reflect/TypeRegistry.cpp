/*
 * Keeps the records of reflected types and answers lookups on them by name or by C++ type. Add
 * creates an empty TypeInfo, which is then filled in through the reference it returns. The
 * TypeInfo methods climb the base links from the most derived type upwards, so a derived
 * declaration is met before an inherited one. OperationInfo stores its parameter types in two
 * forms, one for calls and one for lookup.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cassert>
#include <cstdlib>
#include <cxxabi.h>

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// The C++ type is the identity: adding it again returns the existing entry, ignores the new name
// and sets added to false.
TypeInfo& TypeRegistry::Add(std::string_view qualifiedName, std::type_index type, bool& added) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        added = false;
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(qualifiedName);
    info->type = type;
    // The TypeInfo lives on the heap, so this reference and the base pointers to it stay valid as
    // types_ grows.
    TypeInfo& ref = *info;
    types_.push_back(std::move(info));
    byName_.emplace(ref.name, &ref);
    byType_.emplace(type, &ref);
    added = true;
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view qualifiedName) const {
    auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeInfo* info = Find(type)) return info->name;
    if (const EnumInfo* info = FindEnum(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle falls back to the raw type name.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc; the string above has already copied it.
    std::free(demangled);
    return name;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& field : t->fields)
            if (field.name == fieldName) {
                // For a record, the field's access function expects self as the declaring type, so
                // convert with SelfAs to this owner first. A failed search leaves owner untouched.
                if (owner) *owner = t;
                return &field;
            }
    return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view operationName) const {
    std::vector<const OperationInfo*> found;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& op : t->operations)
            if (op->name() == operationName) found.push_back(op.get());
    return found;
}

// Types must match exactly and in order: a search for (int) passes over an overload taking
// (float).
const OperationInfo* TypeInfo::FindOperation(std::string_view operationName,
                                             const std::vector<std::type_index>& parameters) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& op : t->operations)
            if (op->name() == operationName && op->parameters() == parameters) return op.get();
    return nullptr;
}

// The ancestor must be this type or one of its bases. With C deriving from B and B from A, going
// from C to A applies C's upcast, then B's.
void* TypeInfo::SelfAs(void* self, const TypeInfo& ancestor) const {
    if (isObject) return self; // objects are always addressed as their Object*
    for (const TypeInfo* t = this; t && t != &ancestor; t = t->base)
        if (t->upcastRecord) self = t->upcastRecord(self);
    return self;
}

OperationInfo::OperationInfo(std::string name, std::vector<const std::type_info*> parameters,
                             std::vector<std::string> parameterNames, ErasedCall call)
    : call_(call), parameterCount_(parameters.size()), name_(std::move(name)),
      parameterNames_(std::move(parameterNames)) {
    assert(parameters.size() <= 2 && "operations take at most two parameters");
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Invoke compares against this two-slot array, while FindOperation compares the type_index
        // list.
        parameterTypes_[i] = parameters[i];
        parameters_.emplace_back(*parameters[i]);
    }
}

std::string OperationInfo::Signature() const {
    std::string text = name_ + "(";
    for (size_t i = 0; i < parameterNames_.size(); ++i) {
        if (i) text += ", ";
        text += parameterNames_[i];
    }
    return text + ")";
}

} // namespace Engine
