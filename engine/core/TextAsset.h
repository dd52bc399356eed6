#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {

/// A text file below `Resources/` (tables, translations), loaded as it is.
class TextAsset final : public Asset {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    static void Describe(TypeBuilder<TextAsset>& t);

private:
    std::string text_;
};

} // namespace Engine
