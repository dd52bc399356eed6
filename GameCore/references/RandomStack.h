#pragma once

#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <optional>
#include <vector>

namespace GameCore {

/// A bag draw: every element of the source once per cycle, never the same element twice in a row.
///
/// The source is kept by reference (it must outlive the stack); a new cycle copies it again, so later
/// changes to it are seen from the next cycle on. With duplicates in the source the draw still ends: it
/// picks among the remaining items unequal to the last result, or any remaining item when there is none.
template <class T>
class RandomStack {
public:
    explicit RandomStack(const std::vector<T>& source) : StarCollection(&source) {}

    /// The next element; empty (after logging an error) when the source is empty.
    std::optional<T> Get() {
        const std::vector<T>& source = *StarCollection;
        if (source.empty()) {
            Engine::Log::Error("RandomStack.Get: the collection is empty; nothing to draw.");
            return std::nullopt;
        }
        if (source.size() == 1) return source.front();
        if (RandCollection.empty()) RandCollection = source;
        std::vector<size_t> candidates;
        for (size_t i = 0; i < RandCollection.size(); ++i)
            if (!(RandCollection[i] == LastRandom)) candidates.push_back(i);
        const size_t pick =
            candidates.empty()
                ? static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(RandCollection.size())))
                : candidates[static_cast<size_t>(
                      Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        LastRandom = RandCollection[pick];
        RandCollection.erase(RandCollection.begin() + static_cast<std::ptrdiff_t>(pick));
        return LastRandom;
    }

    std::vector<T> RandCollection;
    const std::vector<T>* StarCollection;
    T LastRandom{};
};

} // namespace GameCore
