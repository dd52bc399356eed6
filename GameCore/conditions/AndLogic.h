#pragma once

#include "GameCore/conditions/LogicResover.h"

namespace GameCore {

/// True when every element is true; no elements give true.
class AndLogic : public LogicResover {
public:
    void Resolve(std::span<ILogicElement* const> elements) override {
        bool result = true;
        for (ILogicElement* element : elements)
            result = Ask(element) && result; // asked first: every element is evaluated
        _result = result;
    }
    [[nodiscard]] bool Result() const override { return _result; }

    bool _result = false;

    static void Describe(Engine::TypeBuilder<AndLogic>& t) {
        t.Base<LogicResover>();
        ENGINE_FIELD(t, _result);
    }
};

} // namespace GameCore
