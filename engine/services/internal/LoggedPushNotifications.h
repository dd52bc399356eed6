#pragma once

#include "engine/services/PushNotifications.h"

namespace Engine {

/// The push adapter of a desktop run, which has no push service: registration and messages are
/// written to the log.
class LoggedPushNotifications final : public PushNotifications {
public:
    void Initialize(bool consent) override;
    [[nodiscard]] bool initialized() const override { return initialized_; }
    void Send(const std::string& message) override;

private:
    bool initialized_ = false;
};

} // namespace Engine
