#pragma once

#include "GameCore/selectors/IEnumDataSelector.h"
#include "engine/core/Component.h"

namespace GameCore {

/// A selector component. The dictionary is built on first use and kept, run-time changes included.
template <class TEnumType, class TDataType>
class AEnumDataSelectorComponent : public Engine::Component, public IEnumDataSelector<TEnumType, TDataType> {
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
    void Add(const TEnumType& key, TDataType value) override { Built().Add(key, std::move(value), this); }
    bool ContainsKey(const TEnumType& key) override { return Built().Contains(key); }
    void Set(const TEnumType& key, TDataType value) override { Built().Set(key, std::move(value)); }

protected:
    SelectorDictionary<TEnumType, TDataType> selector;

private:
    SelectorDictionary<TEnumType, TDataType>& Built() {
        if (!selector.built()) selector.Build(this->Datas(), this);
        return selector;
    }
};

} // namespace GameCore
