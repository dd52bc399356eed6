#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// The members of a content object: one array sorted by name. It is walked and searched in the order
/// and with the results of an ordered tree map (so messages, and the order fields are read in, are the
/// same), but a member costs its name and value only, all members lie side by side, and a parser that
/// knows how many an object has gives it exactly that much memory (see AppendInOrder).
/// Adding or removing a member moves the later ones, so references into the members do not survive it.
template <class Key, class T, class Less = std::less<>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonMembers {
    // Names are not const, unlike a tree map's, so that members move rather than copy when others come
    // or go: a change allocates nothing but what it adds.
    using Storage =
        std::vector<std::pair<Key, T>,
                    typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<Key, T>>>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using key_compare = std::less<>;
    using allocator_type = typename Storage::allocator_type;
    using size_type = typename Storage::size_type;
    using difference_type = typename Storage::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    JsonMembers() = default;
    explicit JsonMembers(const allocator_type& allocator) : members_(allocator) {}
    template <class It>
    JsonMembers(It first, It last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }
    JsonMembers(std::initializer_list<value_type> members) : JsonMembers(members.begin(), members.end()) {}

    iterator begin() noexcept { return members_.begin(); }
    iterator end() noexcept { return members_.end(); }
    const_iterator begin() const noexcept { return members_.begin(); }
    const_iterator end() const noexcept { return members_.end(); }
    const_iterator cbegin() const noexcept { return members_.cbegin(); }
    const_iterator cend() const noexcept { return members_.cend(); }
    [[nodiscard]] bool empty() const noexcept { return members_.empty(); }
    [[nodiscard]] size_type size() const noexcept { return members_.size(); }
    [[nodiscard]] size_type max_size() const noexcept { return members_.max_size(); }
    void clear() noexcept { members_.clear(); }
    void reserve(size_type count) { members_.reserve(count); }

    /// Adds `value` under `key` unless a member has that name already.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... value) {
        const iterator at = LowerBound(members_, key);
        if (at != members_.end() && Same(at->first, key)) return {at, false};
        return {Insert(at, std::forward<K>(key), std::forward<Args>(value)...), true};
    }
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... value) {
        return emplace(std::forward<K>(key), std::forward<Args>(value)...);
    }
    std::pair<iterator, bool> insert(const value_type& member) {
        return emplace(member.first, member.second);
    }
    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(member.first, std::move(member.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }
    /// Adds a member that sorts after every member there is (a parser that has put an object's members
    /// in order hands them over this way, after reserving their count).
    template <class K, class V>
    void AppendInOrder(K&& key, V&& value) {
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<V>(value)));
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key)).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }
    template <class K>
    T& at(const K& key) {
        const iterator it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        const const_iterator it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }

    template <class K>
    iterator find(const K& key) {
        const iterator at = LowerBound(members_, key);
        return at != members_.end() && Same(at->first, key) ? at : members_.end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        const const_iterator at = LowerBound(members_, key);
        return at != members_.end() && Same(at->first, key) ? at : members_.end();
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == end() ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    template <class K>
    requires(!std::is_convertible_v<K, const_iterator>) size_type erase(const K& key) {
        const iterator it = find(key);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(const_iterator position) { return erase(position, std::next(position)); }
    iterator erase(const_iterator first, const_iterator last) { return members_.erase(first, last); }

    void swap(JsonMembers& other) noexcept { members_.swap(other.members_); }
    friend bool operator==(const JsonMembers& a, const JsonMembers& b) { return a.members_ == b.members_; }
    friend bool operator<(const JsonMembers& a, const JsonMembers& b) { return a.members_ < b.members_; }

private:
    template <class K>
    static bool Same(const Key& name, const K& key) {
        return std::string_view(name) == std::string_view(key);
    }
    template <class Members, class K>
    static auto LowerBound(Members& members, const K& key) {
        const std::string_view wanted(key);
        return std::lower_bound(members.begin(), members.end(), wanted,
                                [](const value_type& member, std::string_view name) {
                                    return std::string_view(member.first) < name;
                                });
    }
    template <class K, class... Args>
    iterator Insert(iterator at, K&& key, Args&&... value) {
        const auto index = at - members_.begin();
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(value)...));
        std::rotate(members_.begin() + index, members_.end() - 1, members_.end());
        return members_.begin() + index;
    }

    Storage members_;
};

} // namespace Engine
