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
    DelegateToken Add(Function function) { return Push(Entry{{}, {}, {}, std::move(function)}); }

    /// Adds `object.method(args...)`; skipped once `object` is destroyed, removable with Remove(object, method).
    template <class T, class Method>
    DelegateToken Add(T* object, Method method) {
        Entry entry;
        entry.bound = ToObjectRef(Ref<T>(object));
        entry.method = MethodKey::Of(method);
        entry.function = [object, method](Args... args) { (object->*method)(args...); };
        return Push(std::move(entry));
    }

    bool Remove(DelegateToken token) {
        auto& entries = Writable();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == token.id) {
                entries.erase(it);
                return true;
            }
        return false;
    }

    /// Removes the last entry added with this object and member function.
    template <class T, class Method>
    bool Remove(T* object, Method method) {
        const Ref<Object> bound = ToObjectRef(Ref<T>(object));
        const MethodKey key = MethodKey::Of(method);
        auto& entries = Writable();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->bound == bound && it->method == key) {
                entries.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    void Clear() { entries_.reset(); }
    [[nodiscard]] size_t Count() const { return entries_ ? entries_->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!entries_) return;
        // Holding the list keeps this walk's snapshot; a change during the walk copies it first.
        const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        for (const Entry& entry : *snapshot) {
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
            return size == other.size && (type == other.type || (type && other.type && *type == *other.type)) &&
                   std::memcmp(bytes, other.bytes, size) == 0;
        }
    };

    struct Entry {
        Ref<Object> bound;
        MethodKey method;
        uint64_t id = 0;
        Function function;
    };

    std::vector<Entry>& Writable() {
        if (!entries_) entries_ = std::make_shared<std::vector<Entry>>();
        else if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        return *entries_;
    }

    DelegateToken Push(Entry entry) {
        entry.id = nextId_++;
        const DelegateToken token{entry.id};
        Writable().push_back(std::move(entry));
        return token;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
    uint64_t nextId_ = 1;
};

} // namespace Engine
