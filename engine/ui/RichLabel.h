#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

/// A rich-text label. Markup (colour tags, inline sprite tags such as `<sprite name="coin">`) is kept
/// in the text as written; drawing interprets it, the text itself never loses it.
class RichLabel : public Graphic {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    static void Describe(TypeBuilder<RichLabel>& t) {
        t.Base<Graphic>();
        t.Field("text", &RichLabel::text_);
        t.Property("text", &RichLabel::SetText);
    }

private:
    std::string text_;
};

} // namespace Engine
