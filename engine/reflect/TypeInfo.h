#pragma once

#include "engine/reflect/FieldDescriptor.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;

/// A field of a registered type.
struct FieldInfo {
    std::string name;
    /// How the host reads, copies and shows values of the field's type.
    const FieldDescriptor* descriptor = nullptr;
    /// The field inside an instance; `self` is the instance as its type's `self` pointer (see TypeInfo).
    std::function<void*(void* self)> access;
};

/// An operation callable by name: from scene events, delayed calls and animation events.
/// Parameters are the decayed C++ types; at most two.
class OperationInfo {
public:
    /// Calls `operation` on `target`; `arguments` holds the address of one value of each parameter type.
    using ErasedCall = void (*)(const OperationInfo& operation, Object& target, const void* const* arguments);

    OperationInfo(std::string name, std::vector<const std::type_info*> parameters,
                  std::vector<std::string> parameterNames, ErasedCall call);
    virtual ~OperationInfo() = default;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<std::type_index>& parameters() const { return parameters_; }
    /// "SetValue(int)" for messages.
    [[nodiscard]] std::string Signature() const;

    /// Whether the parameters are exactly `P...`.
    template <class... P>
    [[nodiscard]] bool HasParameters() const {
        if (parameterCount_ != sizeof...(P)) return false;
        [[maybe_unused]] size_t i = 0;
        return (SameType(parameterTypes_[i++], typeid(P)) && ...);
    }

    /// Calls the operation when its parameters are exactly the arguments' types; false (and no call)
    /// otherwise. Allocates nothing: scene events call through it on every invocation.
    template <class... P>
    bool Invoke(Object& target, const P&... arguments) const {
        if (!HasParameters<P...>()) return false;
        const void* addresses[] = {static_cast<const void*>(&arguments)..., nullptr};
        call_(*this, target, addresses);
        return true;
    }

    /// Calls an operation without parameters. Returns false when the operation takes parameters.
    bool InvokeWithoutArguments(Object& target) const { return Invoke(target); }

    /// Whether the operation takes one object parameter (a pointer to an object type or interface).
    [[nodiscard]] virtual bool TakesObject() const = 0;
    /// Whether `argument` (or null) can be passed as that object parameter.
    [[nodiscard]] virtual bool AcceptsObject(Object* argument) const = 0;
    /// Calls with one object parameter, converted to the parameter's type (null when it is not one).
    virtual bool InvokeWithObject(Object& target, Object* argument) const = 0;

private:
    static bool SameType(const std::type_info* a, const std::type_info& b) { return a == &b || *a == b; }

    // The call and the parameter types first and inline: checked on every scene event call.
    ErasedCall call_;
    const std::type_info* parameterTypes_[2] = {nullptr, nullptr};
    size_t parameterCount_ = 0;
    std::string name_;
    std::vector<std::type_index> parameters_;
    std::vector<std::string> parameterNames_;
};

/// A registered type: an object type (entities, components, assets) or an inline record.
struct TypeInfo {
    std::string name; ///< qualified: "GameCore.IntVariable"
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    bool isObject = false;   ///< derives from Engine::Object
    bool isAbstract = false; ///< no factory
    /// For objects: a new instance, not yet given content. For records: a new instance as `self`.
    std::function<Object*()> createObject;
    std::function<void*()> createRecord;
    std::function<void(void*)> destroyRecord;
    /// Object types: `self` is the Object*. Records: `self` is the record's own address, and this turns
    /// it into the base record's address.
    std::function<void*(void*)> upcastRecord;
    std::vector<FieldInfo> fields;
    std::vector<std::unique_ptr<OperationInfo>> operations;

    /// Whether this type is `other` or derives from it.
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    /// Finds a field here or in a base; `owner` receives the type that declares it.
    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName,
                                             const TypeInfo** owner = nullptr) const;
    /// Every operation named `name` here and in the bases, most derived first.
    [[nodiscard]] std::vector<const OperationInfo*> FindOperations(std::string_view operationName) const;
    /// The operation with exactly these parameters, here or in a base.
    [[nodiscard]] const OperationInfo* FindOperation(std::string_view operationName,
                                                     const std::vector<std::type_index>& parameters) const;
    /// `self` of this type seen as `self` of `ancestor` (records need pointer adjustment).
    [[nodiscard]] void* SelfAs(void* self, const TypeInfo& ancestor) const;
};

} // namespace Engine
