#pragma once

#include "engine/runtime/RuntimeSystem.h"

#include <memory>

namespace Engine {

class AdsSdk;
class Analytics;
class Application;
class LocalNotifications;
class PushNotifications;
class Share;
class WebRequests;

/// The platform services of one runtime. Each is made from its embedded default on first use; a test
/// installs a fake before the code under test first reaches the service:
///
///     runtime.System<ServiceRegistry>().SetApplication(std::make_unique<FakeApplication>());
///
/// Web transfers and ad timers advance in FrameUpdate, so every result and notification is delivered
/// on the main thread, in the frame loop.
class ServiceRegistry final : public RuntimeSystem {
public:
    ServiceRegistry();
    ~ServiceRegistry() override;

    [[nodiscard]] Engine::Application& application();
    [[nodiscard]] Engine::WebRequests& webRequests();
    [[nodiscard]] AdsSdk& ads();
    [[nodiscard]] LocalNotifications& notifications();
    [[nodiscard]] Engine::Share& share();
    [[nodiscard]] Engine::Analytics& analytics();
    [[nodiscard]] PushNotifications& push();

    /// Replace a service (the previous one is destroyed; web requests under way on it fail).
    void SetApplication(std::unique_ptr<Engine::Application> service);
    void SetWebRequests(std::unique_ptr<Engine::WebRequests> service);
    void SetAds(std::unique_ptr<AdsSdk> service);
    void SetNotifications(std::unique_ptr<LocalNotifications> service);
    void SetShare(std::unique_ptr<Engine::Share> service);
    void SetAnalytics(std::unique_ptr<Engine::Analytics> service);
    void SetPush(std::unique_ptr<PushNotifications> service);

    void FrameUpdate() override;

private:
    std::unique_ptr<Engine::Application> application_;
    std::unique_ptr<Engine::WebRequests> webRequests_;
    std::unique_ptr<AdsSdk> ads_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<Engine::Share> share_;
    std::unique_ptr<Engine::Analytics> analytics_;
    std::unique_ptr<PushNotifications> push_;
};

/// The current runtime's services (made on first use).
namespace Services {
[[nodiscard]] Engine::Application& Application();
[[nodiscard]] Engine::WebRequests& WebRequests();
[[nodiscard]] AdsSdk& Ads();
[[nodiscard]] LocalNotifications& Notifications();
[[nodiscard]] Engine::Share& Share();
[[nodiscard]] Engine::Analytics& Analytics();
[[nodiscard]] PushNotifications& Push();
} // namespace Services

} // namespace Engine
