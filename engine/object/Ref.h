#pragma once

#include "engine/object/Object.h"
#include "engine/object/internal/HandleTable.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {

/// A weak handle to an engine object. A destroyed object reads as empty, so "missing optional reference"
/// and "destroyed" are the same test (`if (ref)`). Handles compare by identity, also after the object
/// is gone. `T` may be an interface implemented by objects (`Ref<ITask>`).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : index_(other.handleIndex()), generation_(other.handleGeneration()) {}

    /// The object, or null when empty or destroyed. Valid for the length of the current call only.
    [[nodiscard]] T* get() const {
        Object* object = HandleTable::Resolve(index_, generation_);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// True when the handle was never set (as opposed to set and then destroyed).
    [[nodiscard]] bool IsNull() const { return index_ == 0; }
    void Reset() { index_ = 0, generation_ = 0; }

    /// The handle as a handle of another type: empty if the object is not a `U`.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        Object* object = HandleTable::Resolve(index_, generation_);
        return Ref<U>(object ? dynamic_cast<U*>(object) : nullptr);
    }

    [[nodiscard]] uint32_t handleIndex() const { return index_; }
    [[nodiscard]] uint32_t handleGeneration() const { return generation_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return index_ == other.handleIndex() && generation_ == other.handleGeneration();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Assign(T* object) {
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (!base) return;
        index_ = base->handleIndex();
        generation_ = base->handleGeneration();
    }

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// A handle to any object, from a handle of a specific type.
template <class T>
Ref<Object> ToObjectRef(const Ref<T>& ref) {
    return Ref<Object>(HandleTable::Resolve(ref.handleIndex(), ref.handleGeneration()));
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(ref.handleGeneration()) << 32) | ref.handleIndex());
    }
};
