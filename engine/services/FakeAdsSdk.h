#pragma once

#include "engine/services/AdsSdk.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {

/// An ads SDK for tests: records every call as a line ("Initialize(key, 128, true)",
/// "DisableNetwork(admob)", "Show(128, default)", "Hide(4)"), answers IsLoaded from `SetLoaded`,
/// and notifies nothing by itself: a test calls the receivers (bannerListener() ...) to play the
/// SDK's notifications.
class FakeAdsSdk final : public AdsSdk {
public:
    void Initialize(const std::string& appKey, int adTypes, bool consent) override {
        calls_.push_back("Initialize(" + appKey + ", " + std::to_string(adTypes) + ", " +
                         (consent ? "true" : "false") + ")");
    }
    void DisableNetwork(const std::string& network) override {
        calls_.push_back("DisableNetwork(" + network + ")");
        disabled_.insert(network);
    }
    [[nodiscard]] bool IsLoaded(AdType type) const override {
        return loaded_.contains(static_cast<int>(type));
    }
    bool Show(AdType type, const std::string& placement = "default") override {
        calls_.push_back("Show(" + std::to_string(static_cast<int>(type)) + ", " + placement + ")");
        return IsLoaded(type);
    }
    void Hide(AdType type) override {
        calls_.push_back("Hide(" + std::to_string(static_cast<int>(type)) + ")");
    }

    void SetLoaded(AdType type, bool loaded) {
        if (loaded)
            loaded_.insert(static_cast<int>(type));
        else
            loaded_.erase(static_cast<int>(type));
    }
    [[nodiscard]] bool IsNetworkEnabled(const std::string& network) const {
        return !disabled_.contains(network);
    }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    std::set<std::string> disabled_;
    std::set<int> loaded_;
};

} // namespace Engine
