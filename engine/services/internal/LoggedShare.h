#pragma once

#include "engine/services/Share.h"

#include <vector>

namespace Engine {

/// The share service of a desktop run, which has no share sheet: the text is logged and recorded,
/// and the answer is false (nothing was presented).
class LoggedShare final : public Share {
public:
    bool ShareText(const std::string& text) override;
    /// Every text offered so far, in order.
    [[nodiscard]] const std::vector<std::string>& sharedTexts() const { return shared_; }

private:
    std::vector<std::string> shared_;
};

} // namespace Engine
