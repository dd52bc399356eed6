#pragma once

#include "engine/reflect/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// Named values of an enumeration, so content may write "Health" as well as 2.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
};

/// Every type that content can create or name. Filled once per process by explicit registration
/// functions (`RegisterAllTypes()` calls each module's), never by static initialisers.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// Registers `T` under its qualified name and lets it describe itself (`T::Describe(TypeBuilder<T>&)`
    /// when present). Registering the same type again is harmless and returns the existing entry.
    template <class T>
    TypeInfo& Register(std::string_view qualifiedName);

    /// Registers the names of an enumeration's values.
    template <class E>
    void RegisterEnum(std::string_view qualifiedName, std::vector<std::pair<std::string, E>> values);

    [[nodiscard]] const TypeInfo* Find(std::string_view qualifiedName) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    template <class T>
    [[nodiscard]] const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    [[nodiscard]] const EnumInfo* FindEnum(std::type_index type) const;

    /// The qualified name of `type`, or its C++ name when it is not registered.
    [[nodiscard]] std::string NameOf(std::type_index type) const;
    /// Every registered type, in registration order.
    [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

private:
    // Looks names up as they are written in content, without a string made for each lookup.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>()(name);
        }
    };

    TypeInfo& Add(std::string_view qualifiedName, std::type_index type, bool& added);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

} // namespace Engine

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

template <class T>
TypeInfo& TypeRegistry::Register(std::string_view qualifiedName) {
    bool added = false;
    TypeInfo& info = Add(qualifiedName, typeid(T), added);
    if (added) {
        TypeBuilder<T> builder(info, *this);
        builder.Setup();
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) T::Describe(builder);
    }
    return info;
}

template <class E>
void TypeRegistry::RegisterEnum(std::string_view qualifiedName,
                                std::vector<std::pair<std::string, E>> values) {
    EnumInfo info{std::string(qualifiedName), {}};
    for (auto& [name, value] : values)
        info.values.emplace_back(name, static_cast<long long>(value));
    enums_[typeid(E)] = std::move(info);
}

} // namespace Engine
