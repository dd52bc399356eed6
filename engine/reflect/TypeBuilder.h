#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/TypeInfo.h"

#include <cassert>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class TypeRegistry;

namespace detail {

template <class D>
constexpr bool IsObjectPointer = std::is_pointer_v<D>&& std::is_class_v<std::remove_pointer_t<D>>;

template <class T, class C, class R, class Fn, class... P>
class OperationImpl final : public OperationInfo {
public:
    OperationImpl(std::string name, Fn fn)
        : OperationInfo(std::move(name), {&typeid(std::decay_t<P>)...},
                        {TypeNameForMessages<std::decay_t<P>>()...}, &Call),
          fn_(fn) {}

    [[nodiscard]] bool TakesObject() const override {
        if constexpr (sizeof...(P) == 1)
            return (IsObjectPointer<std::decay_t<P>> && ...);
        else
            return false;
    }

    [[nodiscard]] bool AcceptsObject(Object* argument) const override {
        if constexpr (sizeof...(P) == 1 && (IsObjectPointer<std::decay_t<P>> && ...)) {
            return !argument || ((dynamic_cast<std::decay_t<P>>(argument) != nullptr) && ...);
        } else {
            (void)argument;
            return false;
        }
    }

    bool InvokeWithObject(Object& target, Object* argument) const override {
        if constexpr (sizeof...(P) == 1 && (IsObjectPointer<std::decay_t<P>> && ...)) {
            (static_cast<T&>(target).*fn_)((argument ? dynamic_cast<std::decay_t<P>>(argument) : nullptr)...);
            return true;
        } else {
            (void)target, (void)argument;
            return false;
        }
    }

private:
    static void Call(const OperationInfo& operation, Object& target, const void* const* arguments) {
        CallWith(static_cast<const OperationImpl&>(operation).fn_, static_cast<T&>(target), arguments,
                 std::index_sequence_for<P...>{});
    }
    template <size_t... I>
    static void CallWith(Fn fn, T& target, [[maybe_unused]] const void* const* arguments,
                         std::index_sequence<I...>) {
        (target.*fn)(*static_cast<const std::decay_t<P>*>(arguments[I])...);
    }

    Fn fn_;
};

} // namespace detail

/// Lets a type describe itself next to its definition: its base, fields and operations.
///
///     static void Describe(TypeBuilder<IntVariable>& t) {
///         t.Base<SavableVariable<int>>();
///         t.Field("onValueChanged", &IntVariable::onValueChanged);
///         t.Operation("Increment", &IntVariable::Increment);
///         t.Operation<int>("SetValue", &IntVariable::SetValue);
///     }
template <class T>
class TypeBuilder {
public:
    using Type = T;

    TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

    /// Called by the registry before `Describe`: kind, factory and hooks.
    void Setup();

    /// Names the registered base type whose fields and operations `T` inherits. The base must be
    /// registered first (explicit registration functions register in dependency order).
    template <class B>
    TypeBuilder& Base();

    /// A field loaded from content, copied by Instantiate and shown by inspection.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        info_.fields.push_back(FieldInfo{std::move(name), &DescriptorOf<M>(), [member](void* self) -> void* {
                                             return detail::AsFieldValue(&(Self(self)->*member));
                                         }});
        return *this;
    }

    /// An operation callable by name. Give the parameter types to pick one overload:
    /// `t.Operation<int>("SetValue", &IntVariable::SetValue)`.
    template <class... P, class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*fn)(P...)) {
        static_assert(sizeof...(P) <= 2, "operations take at most two parameters");
        using Fn = R (C::*)(P...);
        info_.operations.push_back(
            std::make_unique<detail::OperationImpl<T, C, R, Fn, P...>>(std::move(name), fn));
        return *this;
    }
    template <class... P, class C, class R>
    TypeBuilder& Operation(std::string name, R (C::*fn)(P...) const) {
        static_assert(sizeof...(P) <= 2, "operations take at most two parameters");
        using Fn = R (C::*)(P...) const;
        info_.operations.push_back(
            std::make_unique<detail::OperationImpl<T, C, R, Fn, P...>>(std::move(name), fn));
        return *this;
    }

    /// A property's setter, wired by the property's name.
    template <class V, class C, class R>
    TypeBuilder& Property(std::string name, R (C::*setter)(V)) {
        return Operation<V>(std::move(name), setter);
    }

    /// Marks a type that content must not create (a base that only its derived types complete).
    TypeBuilder& Abstract() {
        info_.isAbstract = true;
        info_.createObject = nullptr;
        info_.createRecord = nullptr;
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    static T* Self(void* self) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(static_cast<Object*>(self));
        else
            return static_cast<T*>(self);
    }

    TypeInfo& info_;
    TypeRegistry& registry_;
};

} // namespace Engine

/// A field named as its member: `ENGINE_FIELD(t, _count)` is `t.Field("_count", &T::_count)`.
#define ENGINE_FIELD(builder, member)                                                                        \
    (builder).Field(#member, &std::remove_reference_t<decltype(builder)>::Type::member)

#include "engine/reflect/TypeRegistry.h"

namespace Engine {

template <class T>
void TypeBuilder<T>::Setup() {
    info_.isObject = std::is_base_of_v<Object, T>;
    info_.isAbstract = std::is_abstract_v<T> || !std::is_default_constructible_v<T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Object, T>) {
            info_.createObject = [name = std::string_view(info_.name)]() -> Object* {
                T* object = new T();
                object->SetTypeName(name);
                return object;
            };
        } else {
            info_.createRecord = []() -> void* { return new T(); };
        }
    }
    if constexpr (!std::is_base_of_v<Object, T>) {
        info_.destroyRecord = [](void* self) { delete static_cast<T*>(self); };
    }
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.template Find<B>();
    assert(info_.base && "register the base type before the derived one");
    if constexpr (!std::is_base_of_v<Object, T>) {
        info_.upcastRecord = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    }
    return *this;
}

} // namespace Engine
