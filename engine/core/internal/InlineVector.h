#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

/// A vector that holds its first `N` elements inside itself and moves to the heap only beyond that.
/// Entities keep their component list in one: most have a component or two, so building, walking and
/// freeing a scene touch no separate block per entity. The interface is the part of `std::vector` the
/// engine uses; elements must move without throwing. Not copyable or movable (its owner never is).
template <class T, std::size_t N>
class InlineVector {
    static_assert(N > 0);
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    ~InlineVector() {
        clear();
        if (!IsInline()) ::operator delete (data_, std::align_val_t{alignof(T)});
    }
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;

    [[nodiscard]] size_type size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] size_type capacity() const { return capacity_; }
    /// True while the elements are held inside the vector itself.
    [[nodiscard]] bool IsInline() const { return data_ == InlineData(); }

    [[nodiscard]] T* data() { return data_; }
    [[nodiscard]] const T* data() const { return data_; }
    [[nodiscard]] iterator begin() { return data_; }
    [[nodiscard]] iterator end() { return data_ + size_; }
    [[nodiscard]] const_iterator begin() const { return data_; }
    [[nodiscard]] const_iterator end() const { return data_ + size_; }
    [[nodiscard]] T& operator[](size_type i) {
        assert(i < size_);
        return data_[i];
    }
    [[nodiscard]] const T& operator[](size_type i) const {
        assert(i < size_);
        return data_[i];
    }
    [[nodiscard]] T& back() { return (*this)[size_ - 1]; }

    void reserve(size_type wanted) {
        if (wanted > capacity_) Grow(wanted);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // Built before the move, so an argument that refers into this vector stays valid.
            T value(std::forward<Args>(args)...);
            Grow(static_cast<size_type>(capacity_) * 2);
            return *std::construct_at(data_ + size_++, std::move(value));
        }
        return *std::construct_at(data_ + size_++, std::forward<Args>(args)...);
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    /// Removes `[first, last)`, keeping the order of the rest.
    iterator erase(const_iterator first, const_iterator last) {
        T* const from = data_ + (first - data_);
        T* const to = data_ + (last - data_);
        if (from == to) return from;
        T* const newEnd = std::move(to, end(), from);
        std::destroy(newEnd, end());
        size_ = static_cast<uint32_t>(newEnd - data_);
        return from;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    void clear() {
        std::destroy(begin(), end()); // front to back, the order they were added in
        size_ = 0;
    }

private:
    T* InlineData() { return reinterpret_cast<T*>(inline_); }
    const T* InlineData() const { return reinterpret_cast<const T*>(inline_); }

    void Grow(size_type wanted) {
        if (wanted > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
        T* const grown = static_cast<T*>(::operator new (wanted * sizeof(T), std::align_val_t{alignof(T)}));
        for (uint32_t i = 0; i < size_; ++i) {
            std::construct_at(grown + i, std::move(data_[i]));
            std::destroy_at(data_ + i);
        }
        if (!IsInline()) ::operator delete (data_, std::align_val_t{alignof(T)});
        data_ = grown;
        capacity_ = static_cast<uint32_t>(wanted);
    }

    T* data_ = InlineData();
    uint32_t size_ = 0;
    uint32_t capacity_ = N;
    alignas(T) unsigned char inline_[N * sizeof(T)];
};

} // namespace Engine
