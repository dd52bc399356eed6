#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
/// The part of a callback list that connections point at. It outlives its list while connections or a
/// walk still hold it; counted without atomics, like everything on the main thread.
class ConnectionTarget {
public:
    /// Removes the entry; false when it is no longer there.
    virtual bool Disconnect(uint64_t id) = 0;
    /// True while the entry is listed.
    [[nodiscard]] virtual bool Contains(uint64_t id) const = 0;

    void Retain() { ++references_; }
    void Release() {
        if (--references_ == 0 && walks_ == 0) delete this;
    }
    /// False once the list itself is gone: connections then have nothing to remove.
    [[nodiscard]] bool Listed() const { return listed_; }

protected:
    ConnectionTarget() = default;
    virtual ~ConnectionTarget() = default;
    ConnectionTarget(const ConnectionTarget&) = delete;
    ConnectionTarget& operator=(const ConnectionTarget&) = delete;

    uint32_t references_ = 1; // the list's own reference
    uint32_t walks_ = 0;      // calls in progress, innermost last
    bool listed_ = true;
};
} // namespace detail

/// One entry of a callback list, owned: it disconnects when destroyed, reset or assigned over.
/// Move-only; outliving the list is safe (it then does nothing).
class Connection {
public:
    Connection() = default;
    Connection(detail::ConnectionTarget* target, uint64_t id) : target_(target), id_(id) {
        if (target_) target_->Retain();
    }
    Connection(Connection&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            target_ = std::exchange(other.target_, nullptr);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    /// Disconnects the entry, if still listed, and empties the handle.
    void Reset() {
        detail::ConnectionTarget* target = std::exchange(target_, nullptr);
        if (!target) return;
        if (target->Listed()) target->Disconnect(id_);
        id_ = 0;
        target->Release();
    }
    /// True while the entry is listed.
    [[nodiscard]] bool Connected() const { return target_ && target_->Listed() && target_->Contains(id_); }
    explicit operator bool() const { return Connected(); }

private:
    detail::ConnectionTarget* target_ = nullptr;
    uint64_t id_ = 0;
};

/// The connections of one owner, typically a component that connects in OnEnable and calls `Clear()`
/// in OnDisable.
class Connections {
public:
    /// Keeps `connection` until Clear().
    void Add(Connection connection) { items_.push_back(std::move(connection)); }
    Connections& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    /// Disconnects everything held, newest first.
    void Clear() {
        while (!items_.empty())
            items_.pop_back();
    }
    [[nodiscard]] bool Empty() const { return items_.empty(); }
    [[nodiscard]] size_t Count() const { return items_.size(); }

private:
    std::vector<Connection> items_;
};

} // namespace Engine
