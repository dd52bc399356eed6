#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Sample {

/// Counts what it is told and writes each change to the log under its label.
class Counter final : public Engine::Component {
public:
    std::string label = "Counter";
    int count = 0;

    void Add(int amount);
    void Report(int value);
    static void Describe(Engine::TypeBuilder<Counter>& t);
};

} // namespace Sample
