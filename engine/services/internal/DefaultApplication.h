#pragma once

#include "engine/services/Application.h"

#include <optional>
#include <vector>

namespace Engine {

struct ProjectSettings;

/// The application service of a desktop run.
///
/// Identity comes from the project file. The system language is the setting "systemLanguage" (a
/// language name) when present, otherwise the locale of the environment (LC_ALL, LC_MESSAGES, LANG).
/// Reachability is the setting "internetReachability" (a NetworkReachability name) when present,
/// otherwise a local network when any interface other than loopback is up with an address.
/// Opened addresses are recorded and logged; they reach the system opener (xdg-open) only when the
/// setting "openAddresses" is "true", so that headless runs and tests never start a browser.
class DefaultApplication final : public Application {
public:
    explicit DefaultApplication(const ProjectSettings& project);

    [[nodiscard]] std::string identifier() const override { return identifier_; }
    [[nodiscard]] std::string productName() const override { return productName_; }
    [[nodiscard]] SystemLanguage systemLanguage() const override { return language_; }
    [[nodiscard]] NetworkReachability internetReachability() const override;

    /// Every address accepted so far, in order.
    [[nodiscard]] const std::vector<std::string>& openedAddresses() const { return opened_; }

protected:
    void Open(const std::string& address) override;

private:
    std::string identifier_;
    std::string productName_;
    SystemLanguage language_ = SystemLanguage::Unknown;
    std::optional<NetworkReachability> reachability_; // from the settings; probed when empty
    bool handToSystem_ = false;
    std::vector<std::string> opened_;
};

} // namespace Engine
