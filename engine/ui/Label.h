/*
 * Adds a stored string to Graphic's colour and pointer settings and exposes it to reflection as
 * both a field and a property.
 */
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

/// A plain text label.
class Label : public Graphic {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    // Taken by value and moved, so a caller's temporary is stored without a copy.
    void SetText(std::string text) { text_ = std::move(text); }

    static void Describe(TypeBuilder<Label>& t) {
        t.Base<Graphic>();
        t.Field("text", &Label::text_);
        t.Property("text", &Label::SetText);
    }

private:
    std::string text_;
};

} // namespace Engine
