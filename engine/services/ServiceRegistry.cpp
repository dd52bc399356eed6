/*
 * Creates each platform service when its accessor is first called, taking settings or the data
 * directory from the current runtime, unless a setter has installed one before. The functions in
 * Services forward to the registry of whichever runtime is current, so game code needs no registry
 * of its own. A reference from an accessor lasts until that service is replaced or the registry is
 * destroyed.
 */
#include "engine/services/ServiceRegistry.h"

#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/SimulatedAdsSdk.h"
#include "engine/services/StoredLocalNotifications.h"
#include "engine/services/internal/CurlWebRequests.h"
#include "engine/services/internal/DefaultApplication.h"
#include "engine/services/internal/JsonLinesAnalytics.h"
#include "engine/services/internal/LoggedPushNotifications.h"
#include "engine/services/internal/LoggedShare.h"

#include <cassert>

namespace Engine {

ServiceRegistry::ServiceRegistry() = default;

// Web requests go first: requests under way fail while the other services still exist.
ServiceRegistry::~ServiceRegistry() {
    // Left to themselves the members would go in reverse order of declaration, push_ first and
    // webRequests_ only just before application_.
    webRequests_.reset();
}

Application& ServiceRegistry::application() {
    // The default reads the current runtime, so a runtime must be current at the first call; later
    // calls only return the stored service.
    if (!application_) application_ = std::make_unique<DefaultApplication>(Runtime::Current().project());
    return *application_;
}

WebRequests& ServiceRegistry::webRequests() {
    if (!webRequests_) {
        const ProjectSettings& project = Runtime::Current().project();
        std::string agent = project.productName + "/" + project.version;
        // Removes spaces so that the agent stays one name/version token: "Animal World" with
        // version "1.2" gives "AnimalWorld/1.2".
        std::erase(agent, ' ');
        webRequests_ = std::make_unique<CurlWebRequests>(std::move(agent));
    }
    return *webRequests_;
}

AdsSdk& ServiceRegistry::ads() {
    if (!ads_)
        ads_ = std::make_unique<SimulatedAdsSdk>(SimulatedAdsSdk::OptionsFrom(Runtime::Current().project()));
    return *ads_;
}

LocalNotifications& ServiceRegistry::notifications() {
    if (!notifications_)
        notifications_ = std::make_unique<StoredLocalNotifications>(Runtime::Current().dataDirectory());
    return *notifications_;
}

Share& ServiceRegistry::share() {
    if (!share_) share_ = std::make_unique<LoggedShare>();
    return *share_;
}

Analytics& ServiceRegistry::analytics() {
    if (!analytics_) analytics_ = std::make_unique<JsonLinesAnalytics>(Runtime::Current().dataDirectory());
    return *analytics_;
}

PushNotifications& ServiceRegistry::push() {
    if (!push_) push_ = std::make_unique<LoggedPushNotifications>();
    return *push_;
}

void ServiceRegistry::SetApplication(std::unique_ptr<Engine::Application> service) {
    // With assertions compiled out, a null would empty the slot and the next application() would
    // make the default again; the other setters behave alike.
    assert(service);
    application_ = std::move(service);
}
void ServiceRegistry::SetWebRequests(std::unique_ptr<Engine::WebRequests> service) {
    assert(service);
    // The member already holds the new service when the old one is destroyed, so code run by the
    // failing requests reaches the new one through webRequests().
    webRequests_ = std::move(service);
}
void ServiceRegistry::SetAds(std::unique_ptr<AdsSdk> service) {
    assert(service);
    ads_ = std::move(service);
}
void ServiceRegistry::SetNotifications(std::unique_ptr<LocalNotifications> service) {
    assert(service);
    notifications_ = std::move(service);
}
void ServiceRegistry::SetShare(std::unique_ptr<Engine::Share> service) {
    assert(service);
    share_ = std::move(service);
}
void ServiceRegistry::SetAnalytics(std::unique_ptr<Engine::Analytics> service) {
    assert(service);
    analytics_ = std::move(service);
}
void ServiceRegistry::SetPush(std::unique_ptr<PushNotifications> service) {
    assert(service);
    push_ = std::move(service);
}

void ServiceRegistry::FrameUpdate() {
    // Tests the pointers instead of calling the accessors, so a frame never creates a service that
    // nobody has asked for.
    if (webRequests_) webRequests_->FrameUpdate();
    if (ads_) ads_->FrameUpdate();
}

namespace Services {
namespace {
// Looked up on every call, not cached, so the result follows a change of the current runtime.
ServiceRegistry& Registry() {
    return Runtime::Current().System<ServiceRegistry>();
}
} // namespace

Engine::Application& Application() {
    return Registry().application();
}
Engine::WebRequests& WebRequests() {
    return Registry().webRequests();
}
AdsSdk& Ads() {
    return Registry().ads();
}
LocalNotifications& Notifications() {
    return Registry().notifications();
}
Engine::Share& Share() {
    return Registry().share();
}
Engine::Analytics& Analytics() {
    return Registry().analytics();
}
PushNotifications& Push() {
    return Registry().push();
}
} // namespace Services

} // namespace Engine
