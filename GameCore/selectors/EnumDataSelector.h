#pragma once

#include "GameCore/selectors/IEnumDataSelector.h"

#include <utility>
#include <vector>

namespace GameCore {

/// What selector assets and selector components share: a run-time dictionary built from the authored
/// entries on first use. `TBase` is the engine object the selector is (an asset or a component).
template <class TBase, class TEnumType, class TDataType>
class EnumDataSelector : public TBase, public IEnumDataSelector<TEnumType, TDataType> {
public:
    using Map = typename IEnumDataSelector<TEnumType, TDataType>::Map;

    const Map& Selector() override { return Built().map(); }
    std::vector<TEnumType> Keys() const override {
        std::vector<TEnumType> keys;
        for (auto& entry : this->Datas())
            keys.push_back(entry.type);
        return keys;
    }
    std::vector<TDataType> Values() const override {
        std::vector<TDataType> values;
        for (auto& entry : this->Datas())
            values.push_back(entry.data);
        return values;
    }
    TDataType GetData(const TEnumType& key) override { return Built().Get(key); }
    bool ContainsKey(const TEnumType& key) override { return Built().Contains(key); }
    void Set(const TEnumType& key, TDataType value) override { Built().Set(key, std::move(value), this); }
    void Add(const TEnumType& key, TDataType value) override { Built().Add(key, std::move(value), this); }

protected:
    SelectorDictionary<TEnumType, TDataType> selector;

private:
    SelectorDictionary<TEnumType, TDataType>& Built() {
        if (!selector.built()) selector.Build(this->Datas(), this);
        return selector;
    }
};

} // namespace GameCore
