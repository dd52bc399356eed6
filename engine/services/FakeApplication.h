#pragma once

#include "engine/services/Application.h"

#include <vector>

namespace Engine {

/// An application service for tests: every answer is a plain public field, and accepted addresses are
/// recorded instead of opened.
class FakeApplication final : public Application {
public:
    std::string identifierValue = "com.animalworld.game";
    std::string productNameValue = "AnimalWorld";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    [[nodiscard]] std::string identifier() const override { return identifierValue; }
    [[nodiscard]] std::string productName() const override { return productNameValue; }
    [[nodiscard]] SystemLanguage systemLanguage() const override { return language; }
    [[nodiscard]] NetworkReachability internetReachability() const override { return reachability; }

    /// Every address accepted so far, in order.
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

protected:
    void Open(const std::string& address) override { opened_.push_back(address); }

private:
    std::vector<std::string> opened_;
};

} // namespace Engine
