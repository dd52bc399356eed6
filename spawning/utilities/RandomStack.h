#pragma once

#include "engine/random/Random.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

namespace Brindle::Utilities {

/// A bag draw over a copy of the collection it was made from: every item once per cycle, and never the
/// same item twice in a row (also across cycles); a one-item collection always yields its item.
///
/// With repeated items in the source the draw still ends: it picks among the items left in the bag that
/// differ from the last result, or any item left when none differs. An empty source gives none.
template <class T>
class RandomStack {
public:
    explicit RandomStack(std::vector<T> source) : StarCollection(std::move(source)) {}
    template <class Range>
    explicit RandomStack(const Range& source) : StarCollection(std::begin(source), std::end(source)) {}

    /// The next item; none for an empty source.
    std::optional<T> Get() {
        if (StarCollection.empty()) return std::nullopt;
        if (StarCollection.size() == 1) return StarCollection.front();
        if (RandCollection.empty()) RandCollection = StarCollection;
        candidates_.clear();
        for (size_t i = 0; i < RandCollection.size(); ++i)
            if (!(RandCollection[i] == LastRandom)) candidates_.push_back(i);
        const size_t pick =
            candidates_.empty() ? Draw(RandCollection.size()) : candidates_[Draw(candidates_.size())];
        LastRandom = RandCollection[pick];
        RandCollection.erase(RandCollection.begin() + static_cast<std::ptrdiff_t>(pick));
        return LastRandom;
    }

    std::vector<T> RandCollection; ///< the items left in this cycle
    std::vector<T> StarCollection; ///< the collection the stack was made from
    T LastRandom{};                ///< the item returned last; the type's default at start

private:
    static size_t Draw(size_t count) {
        return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count)));
    }

    std::vector<size_t> candidates_;
};

} // namespace Brindle::Utilities
