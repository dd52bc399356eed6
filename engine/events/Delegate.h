#pragma once

#include "engine/events/Connection.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
/// `Invoke` calls the handlers in order of addition. A walk sees the list as it was when the walk began:
/// handlers added or removed during a call take effect from the next walk (a nested Invoke included).
/// Handlers bound to an object are skipped once it is destroyed, and dropped from the list. Duplicates
/// are allowed; removal by object and member function takes the last matching entry.
///
/// `Connect` returns an owned `Connection` that removes the handler when it goes away; `Add` returns a
/// token for removal by hand. Main thread only.
template <class... Args>
class Delegate<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    /// A copy lists the same handlers; connections stay with the original.
    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            Detach();
            CopyFrom(other);
        }
        return *this;
    }
    /// Moving keeps the connections working on the new owner.
    Delegate(Delegate&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Detach();
            list_ = std::exchange(other.list_, nullptr);
        }
        return *this;
    }
    ~Delegate() { Detach(); }

    /// Adds a callable; the token removes it.
    DelegateToken Add(Function function) { return {Writable().Push(std::move(function), {}, MethodKey{})}; }
    /// Adds `object.method(args...)`; skipped and dropped once `object` is destroyed.
    template <class T, class Method>
    DelegateToken Add(T* object, Method method) {
        return {Writable().Push(Bind(object, method), ToObjectRef(Ref<T>(object)), MethodKey::Of(method))};
    }
    /// Adds a callable, removed when the returned connection goes away.
    [[nodiscard]] Connection Connect(Function function) {
        const DelegateToken token = Add(std::move(function));
        return Connection(list_, token.id);
    }
    /// Adds `object.method(args...)`, removed when the returned connection goes away.
    template <class T, class Method>
    [[nodiscard]] Connection Connect(T* object, Method method) {
        const DelegateToken token = Add(object, method);
        return Connection(list_, token.id);
    }

    /// Removes the handler added with `token`; false when it is no longer listed.
    bool Remove(DelegateToken token) { return list_ && list_->Disconnect(token.id); }
    /// Removes the last entry added with this object and member function.
    template <class T, class Method>
    bool Remove(T* object, Method method) {
        if (!list_) return false;
        return list_->RemoveLast(ToObjectRef(Ref<T>(object)), MethodKey::Of(method));
    }
    /// Removes every entry bound to `object`; returns how many.
    template <class T>
    size_t RemoveAll(T* object) {
        if (!list_) return 0;
        return list_->RemoveBound(ToObjectRef(Ref<T>(object)));
    }
    /// Removes every handler.
    void Clear() {
        if (list_) list_->RemoveEverything();
    }

    /// The number of listed handlers (a destroyed bound object's entry counts until a walk drops it).
    [[nodiscard]] size_t Count() const { return list_ ? list_->live : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!list_) return;
        List& list = *list_;
        if (list.Walking()) [[unlikely]] {
            InvokeNested(list, args...);
            return;
        }
        // The outermost walk: nothing is marked yet, so every entry up to the end it began with is
        // called, including those removed during the walk. The end drops to zero if the delegate goes.
        list.BeginOutermostWalk();
        for (size_t i = 0; i < list.walkEnd; ++i) {
            // Read again each time: a handler may have grown the list (its own entry stays valid).
            const Entry& entry = list.entries[i];
            if (!entry.bound.IsNull() && !entry.bound) {
                list.Drop(i);
                continue;
            }
            entry.function(args...);
        }
        list.EndWalk();
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    class List;

    // A walk that began inside another: it skips what was removed before it began. Kept out of line
    // so that the common walk stays small enough to inline.
    [[gnu::noinline]] static void InvokeNested(List& list, Args... args) {
        const size_t count = list.entries.size();
        const uint64_t walk = list.BeginWalk();
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = list.entries[i];
            if (entry.removedAt != 0 && entry.removedAt <= walk) continue;
            if (!entry.bound.IsNull() && !entry.bound) {
                list.Drop(i);
                continue;
            }
            entry.function(args...);
        }
        list.EndWalk();
    }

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

    // What a walk reads; kept small so that a walk stays in cache.
    struct Entry {
        Function function;
        Ref<Object> bound;
        uint64_t removedAt = 0; // the change number of its removal (see List); 0 while listed
    };
    // What only removal reads, beside the entries.
    struct Identity {
        uint64_t id = 0;
        MethodKey key;
    };

    template <class T, class Method>
    static Function Bind(T* object, Method method) {
        return [object, method](Args... args) { (object->*method)(args...); };
    }

    // The handlers. Entries are erased at once outside walks; during a walk they are marked with the
    // change number (walks that began before it still call them) and erased when the outermost walk ends.
    // Change numbers start above kSkipped, which no walk calls: the mark of a list whose delegate was
    // destroyed during a walk.
    class List final : public detail::ConnectionTarget {
    public:
        std::vector<Entry> entries;
        std::vector<Identity> identities; // same order as entries; ids increase along it
        size_t live = 0;
        uint64_t nextId = 1;
        size_t walkEnd = 0; // where the outermost walk stops

        uint64_t Push(Function function, Ref<Object> bound, MethodKey key) {
            if (walks_ > 0 && entries.size() == entries.capacity()) Regrow();
            entries.push_back(Entry{std::move(function), bound, 0});
            identities.push_back(Identity{nextId, key});
            ++live;
            return nextId++;
        }

        [[nodiscard]] bool Walking() const { return walks_ != 0; }
        void BeginOutermostWalk() {
            walks_ = 1;
            walkEnd = entries.size();
        }
        uint64_t BeginWalk() {
            ++walks_;
            return changes_;
        }
        void EndWalk() {
            if (--walks_ == 0 && marked_) Settle();
        }

        bool Disconnect(uint64_t id) override {
            const auto it = std::lower_bound(
                identities.begin(), identities.end(), id,
                [](const Identity& identity, uint64_t value) { return identity.id < value; });
            if (it == identities.end() || it->id != id) return false;
            const size_t index = static_cast<size_t>(it - identities.begin());
            if (entries[index].removedAt != 0) return false;
            Drop(index);
            return true;
        }
        [[nodiscard]] bool Contains(uint64_t id) const override {
            const auto it = std::lower_bound(
                identities.begin(), identities.end(), id,
                [](const Identity& identity, uint64_t value) { return identity.id < value; });
            return it != identities.end() && it->id == id &&
                   entries[static_cast<size_t>(it - identities.begin())].removedAt == 0;
        }

        bool RemoveLast(const Ref<Object>& bound, const MethodKey& key) {
            for (size_t i = entries.size(); i-- > 0;)
                if (entries[i].removedAt == 0 && entries[i].bound == bound && identities[i].key == key) {
                    Drop(i);
                    return true;
                }
            return false;
        }
        size_t RemoveBound(const Ref<Object>& bound) {
            size_t removed = 0;
            for (size_t i = entries.size(); i-- > 0;)
                if (entries[i].removedAt == 0 && !entries[i].bound.IsNull() && entries[i].bound == bound) {
                    Drop(i);
                    ++removed;
                }
            return removed;
        }
        void RemoveEverything() {
            if (walks_ == 0) {
                Erase();
                return;
            }
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].removedAt == 0) Drop(i);
        }

        // Removes entry `index` now, or marks it when a walk is running.
        [[gnu::noinline]] void Drop(size_t index) {
            if (entries[index].removedAt != 0) return;
            --live;
            if (walks_ == 0) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
                identities.erase(identities.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
            entries[index].removedAt = ++changes_;
            marked_ = true;
        }

        // The owning delegate goes away: nothing is listed any more.
        void Unlist() {
            listed_ = false;
            live = 0;
            if (walks_ == 0) {
                Erase();
            } else {
                for (Entry& entry : entries)
                    entry.removedAt = kSkipped;
                walkEnd = 0;
                marked_ = true;
            }
            Release();
        }

    private:
        // Grows the storage during a walk without moving the handler being called: the old storage is
        // kept until the walks end.
        void Regrow() {
            std::vector<Entry> grown;
            grown.reserve(std::max<size_t>(4, entries.capacity() * 2));
            grown.insert(grown.end(), entries.begin(), entries.end());
            retired_.push_back(std::move(entries));
            entries = std::move(grown);
        }

        [[gnu::noinline]] void Settle() {
            retired_.clear();
            if (!listed_) {
                Erase();
                if (references_ == 0) delete this;
                return;
            }
            size_t kept = 0;
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].removedAt == 0) {
                    if (kept != i) {
                        entries[kept] = std::move(entries[i]);
                        identities[kept] = identities[i];
                    }
                    ++kept;
                }
            entries.resize(kept);
            identities.resize(kept);
            marked_ = false;
        }

        void Erase() {
            entries.clear();
            identities.clear();
            live = 0;
            marked_ = false;
        }

        std::vector<std::vector<Entry>> retired_;
        static constexpr uint64_t kSkipped = 1;
        uint64_t changes_ = kSkipped;
        bool marked_ = false; // entries to erase, or the delegate is gone
    };

    List& Writable() {
        if (!list_) list_ = new List();
        return *list_;
    }

    void CopyFrom(const Delegate& other) {
        if (!other.list_ || other.list_->live == 0) return;
        List& list = Writable();
        const List& from = *other.list_;
        for (size_t i = 0; i < from.entries.size(); ++i)
            if (from.entries[i].removedAt == 0) {
                list.entries.push_back(Entry{from.entries[i].function, from.entries[i].bound, 0});
                list.identities.push_back(from.identities[i]);
            }
        list.live = list.entries.size();
        list.nextId = from.nextId;
    }

    void Detach() {
        if (List* list = std::exchange(list_, nullptr)) list->Unlist();
    }

    List* list_ = nullptr;
};

} // namespace Engine
