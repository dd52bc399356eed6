#pragma once

#include "engine/object/Ref.h"

#include <algorithm>
#include <vector>

namespace GameCore {

/// The listeners of a game event, in order of registration, without duplicates (identity decides).
template <class TListener>
class ListenerList {
public:
    /// Adds `listener` unless it is already listed.
    void Register(TListener* listener) {
        if (!listener || Contains(listener)) return;
        items.push_back(Engine::Ref<TListener>(listener));
    }
    /// Removes `listener` when listed.
    void UnRegister(TListener* listener) {
        const Engine::Ref<TListener> ref(listener);
        std::erase(items, ref);
    }
    [[nodiscard]] bool Contains(TListener* listener) const {
        return std::find(items.begin(), items.end(), Engine::Ref<TListener>(listener)) != items.end();
    }

    /// Calls `call(listener)` from the last registered to the first.
    ///
    /// Walks a snapshot taken when the raise begins, so a listener registered during the raise is not
    /// called by it; a listener unregistered or destroyed since the raise began is skipped.
    template <class Call>
    void Raise(Call&& call) const {
        const std::vector<Engine::Ref<TListener>> snapshot = items;
        for (size_t i = snapshot.size(); i-- > 0;) {
            TListener* listener = snapshot[i].get();
            if (!listener || !Contains(listener)) continue;
            call(*listener);
        }
    }

    std::vector<Engine::Ref<TListener>> items;
};

} // namespace GameCore
