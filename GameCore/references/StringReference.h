#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/StringVariable.h"

#include <string>

namespace GameCore {

/// A string that is a constant or a `StringVariable`.
struct StringReference : VariableReference<StringVariable, std::string> {
    StringReference() = default;
    /// Constant mode with `constant`.
    StringReference(std::string constant) { UseConstant = true, ConstantValue = std::move(constant); }
    operator std::string() const { return value(); }
    /// Appends `text` through the reference and returns the new value.
    std::string operator+=(const std::string& text);
    static void Describe(Engine::TypeBuilder<StringReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
