#pragma once

#include "engine/object/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace GameCore {

/// The listeners of a game event, in order of registration, without duplicates (identity decides).
///
/// `Raise` calls them from the last registered to the first. A listener registered during a raise is
/// not called by it; one unregistered or destroyed during a raise is not called after that, and the
/// others are still called once each. Destroyed listeners are dropped from the list.
template <class TListener>
class ListenerList {
public:
    /// Adds `listener` unless it is already listed.
    void Register(TListener* listener) {
        if (!listener || Contains(listener)) return;
        items_.push_back(Engine::Ref<TListener>(listener));
        ++count_;
    }
    /// Removes `listener` when listed.
    void UnRegister(TListener* listener) {
        const size_t index = Find(listener);
        if (index != items_.size()) Drop(index);
    }
    [[nodiscard]] bool Contains(TListener* listener) const { return Find(listener) != items_.size(); }
    /// The number of listed listeners.
    [[nodiscard]] size_t Count() const { return count_; }

    /// Calls `call(listener)` from the last registered to the first.
    template <class Call>
    void Raise(Call&& call) {
        // Entries are not moved while a raise runs: removals leave an empty handle, registrations go
        // behind the ones still to come, and the list is closed up when the outermost raise ends.
        ++raising_;
        for (size_t i = items_.size(); i-- > 0;) {
            TListener* listener = items_[i].get();
            if (listener)
                call(*listener);
            else if (!items_[i].IsNull())
                Drop(i); // destroyed without unregistering
        }
        if (--raising_ == 0 && holes_) CloseUp();
    }

private:
    size_t Find(TListener* listener) const {
        if (!listener) return items_.size();
        const Engine::Ref<TListener> ref(listener);
        return static_cast<size_t>(std::find(items_.begin(), items_.end(), ref) - items_.begin());
    }
    void Drop(size_t index) {
        --count_;
        if (raising_ == 0) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        items_[index].Reset();
        holes_ = true;
    }
    void CloseUp() {
        std::erase_if(items_, [](const Engine::Ref<TListener>& item) { return item.IsNull(); });
        holes_ = false;
    }

    std::vector<Engine::Ref<TListener>> items_;
    size_t count_ = 0;
    int raising_ = 0;
    bool holes_ = false;
};

} // namespace GameCore
