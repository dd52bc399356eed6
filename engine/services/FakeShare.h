#pragma once

#include "engine/services/Share.h"

#include <vector>

namespace Engine {

/// A share service for tests: records the texts and answers `presented`.
class FakeShare final : public Share {
public:
    bool presented = true;
    bool ShareText(const std::string& text) override {
        shared_.push_back(text);
        return presented;
    }
    [[nodiscard]] const std::vector<std::string>& sharedTexts() const { return shared_; }

private:
    std::vector<std::string> shared_;
};

} // namespace Engine
