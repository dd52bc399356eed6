#pragma once

#include "GameCore/selectors/ISelector.h"
#include "GameCore/selectors/SelectorDictionary.h"
#include "GameCore/selectors/TypeData.h"

#include <vector>

namespace GameCore {

/// A lookup table authored as a list of key/value entries and used as a dictionary at run time.
/// The indexer of the authored design is `GetData` (read) and `Set` (write).
template <class TEnumType, class TDataType>
class IEnumDataSelector : public ISelector {
public:
    using Map = typename SelectorDictionary<TEnumType, TDataType>::Map;

    /// The authored entries as a new list, in list order.
    [[nodiscard]] virtual std::vector<TypeData<TEnumType, TDataType>> Datas() const = 0;
    /// The run-time dictionary (built on first use).
    [[nodiscard]] virtual const Map& Selector() = 0;
    /// The keys of the authored entries, in list order.
    [[nodiscard]] virtual std::vector<TEnumType> Keys() const = 0;
    /// The values of the authored entries, in list order.
    [[nodiscard]] virtual std::vector<TDataType> Values() const = 0;
    /// The value for the key; the value type's default (no object) when absent.
    [[nodiscard]] virtual TDataType GetData(const TEnumType& key) = 0;
    /// Sets or replaces a value in the run-time dictionary only, until its next rebuild.
    virtual void Set(const TEnumType& key, TDataType value) = 0;
    /// Adds a new key to the run-time dictionary; a key already present is logged as an error.
    virtual void Add(const TEnumType& key, TDataType value) = 0;
    [[nodiscard]] virtual bool ContainsKey(const TEnumType& key) = 0;
};

} // namespace GameCore
