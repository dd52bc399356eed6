#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// Identifies one handler added to a Delegate, for removal.
struct DelegateToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelegateToken&) const = default;
};

template <class Signature>
class Delegate;

/// The code-side multicast callback list.
///
/// `Invoke` walks a snapshot of the handlers in order of addition: handlers added or removed during a
/// call take effect from the next call. Handlers bound to an object are skipped once it is destroyed.
/// Duplicates are allowed; removal by object and member function takes the last matching entry.
template <class... Args>
class Delegate<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    Delegate(const Delegate& other) : entries_(other.entries_), nextId_(other.nextId_) {}
    Delegate& operator=(const Delegate& other) {
        entries_ = other.entries_;
        nextId_ = other.nextId_;
        return *this;
    }

    /// Adds a callable; the token removes it.
    DelegateToken Add(Function function) { return Push(Entry{std::move(function), {}, 0}, MethodKey{}); }

    /// Adds `object.method(args...)`; skipped once `object` is destroyed, removable with Remove(object,
    /// method).
    template <class T, class Method>
    DelegateToken Add(T* object, Method method) {
        Entry entry{[object, method](Args... args) { (object->*method)(args...); },
                    ToObjectRef(Ref<T>(object)), 0};
        return Push(std::move(entry), MethodKey::Of(method));
    }

    bool Remove(DelegateToken token) {
        if (!entries_) return false;
        for (size_t i = 0; i < entries_->entries.size(); ++i)
            if (entries_->entries[i].id == token.id) {
                Erase(i);
                return true;
            }
        return false;
    }

    /// Removes the last entry added with this object and member function.
    template <class T, class Method>
    bool Remove(T* object, Method method) {
        const Ref<Object> bound = ToObjectRef(Ref<T>(object));
        const MethodKey key = MethodKey::Of(method);
        if (!entries_) return false;
        for (size_t i = entries_->entries.size(); i-- > 0;)
            if (entries_->entries[i].bound == bound && entries_->keys[i] == key) {
                Erase(i);
                return true;
            }
        return false;
    }

    void Clear() { entries_.reset(); }
    [[nodiscard]] size_t Count() const { return entries_ ? entries_->entries.size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!entries_) return;
        // Holding the list keeps this walk's snapshot; a change during the walk copies it first.
        const std::shared_ptr<const List> snapshot = entries_;
        for (const Entry& entry : snapshot->entries) {
            if (!entry.bound.IsNull() && !entry.bound) continue;
            entry.function(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    // The identity of a member function pointer, compared by value.
    struct MethodKey {
        unsigned char bytes[2 * sizeof(void*)] = {};
        size_t size = 0;
        const std::type_info* type = nullptr;
        template <class Method>
        static MethodKey Of(Method method) {
            static_assert(sizeof(Method) <= sizeof(bytes));
            MethodKey key;
            std::memcpy(key.bytes, &method, sizeof(Method));
            key.size = sizeof(Method);
            key.type = &typeid(Method);
            return key;
        }
        bool operator==(const MethodKey& other) const {
            return size == other.size &&
                   (type == other.type || (type && other.type && *type == *other.type)) &&
                   std::memcmp(bytes, other.bytes, size) == 0;
        }
    };

    // What a call walks; kept small so that a walk stays in cache.
    struct Entry {
        Function function;
        Ref<Object> bound;
        uint64_t id = 0;
    };
    // The member function identities live beside the entries: only removal reads them.
    struct List {
        std::vector<Entry> entries;
        std::vector<MethodKey> keys;
    };

    List& Writable() {
        if (!entries_)
            entries_ = std::make_shared<List>();
        else if (entries_.use_count() > 1)
            entries_ = std::make_shared<List>(*entries_);
        return *entries_;
    }

    void Erase(size_t index) {
        List& list = Writable();
        list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(index));
        list.keys.erase(list.keys.begin() + static_cast<std::ptrdiff_t>(index));
    }

    DelegateToken Push(Entry entry, MethodKey key) {
        entry.id = nextId_++;
        const DelegateToken token{entry.id};
        List& list = Writable();
        list.entries.push_back(std::move(entry));
        list.keys.push_back(key);
        return token;
    }

    std::shared_ptr<List> entries_;
    uint64_t nextId_ = 1;
};

} // namespace Engine
