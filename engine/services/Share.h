#pragma once

#include <string>

namespace Engine {

/// The native share sheet.
class Share {
public:
    virtual ~Share() = default;
    /// Offers `text` (a message or a link) to the player's other apps; true when the sheet was presented.
    virtual bool ShareText(const std::string& text) = 0;
};

} // namespace Engine
