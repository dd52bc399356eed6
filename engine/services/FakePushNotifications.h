#pragma once

#include "engine/services/PushNotifications.h"

#include <optional>
#include <vector>

namespace Engine {

/// A push adapter for tests: records the consent and the messages sent after initialising.
class FakePushNotifications final : public PushNotifications {
public:
    void Initialize(bool consent) override { consent_ = consent; }
    [[nodiscard]] bool initialized() const override { return consent_.has_value(); }
    void Send(const std::string& message) override {
        if (consent_) sent_.push_back(message);
    }
    /// The consent given at Initialize; none before.
    [[nodiscard]] std::optional<bool> consent() const { return consent_; }
    [[nodiscard]] const std::vector<std::string>& sent() const { return sent_; }

private:
    std::optional<bool> consent_;
    std::vector<std::string> sent_;
};

} // namespace Engine
