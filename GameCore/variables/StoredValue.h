#pragma once

#include "engine/object/Ref.h"

#include <type_traits>

namespace GameCore {

/// How a value of type `T` is kept across frames: object pointers become weak handles, so a destroyed
/// object reads as null instead of dangling; every other type is kept as is.
template <class T>
struct StoredValueTraits {
    using Stored = T;
    static const T& Get(const Stored& stored) { return stored; }
};

template <class T>
struct StoredValueTraits<T*> {
    using Stored = Engine::Ref<T>;
    static T* Get(const Stored& stored) { return stored.get(); }
};

template <class T>
using StoredValue = typename StoredValueTraits<T>::Stored;

/// The value held by `stored` (null for a destroyed object).
template <class T>
decltype(auto) LoadStored(const StoredValue<T>& stored) {
    return StoredValueTraits<T>::Get(stored);
}

} // namespace GameCore
