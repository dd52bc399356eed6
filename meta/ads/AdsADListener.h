#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/AdsSdk.h"

#include <functional>
#include <string>

namespace QuestEngine {

/// One ad type of the ads SDK as a shared asset: whether an ad is ready, showing one with a callback,
/// and (after `Initialize()`, which authored wiring calls) the SDK's notifications for the type.
///
/// The callback of `Show(callback)` runs exactly once, right after the show request, and is then
/// dropped: no later notification runs it again, so a reward granted by it is granted once.
class AdsADListener : public Engine::Asset {
public:
    /// The SDK's code of the ad type this asset wraps.
    [[nodiscard]] virtual Engine::AdType adType() const = 0;
    /// Makes this asset the SDK's receiver of its type's notifications (the last receiver set wins).
    virtual void Initialize() = 0;
    /// Stores `callback`, then `Show()`.
    virtual void Show(std::function<void()> callback);

    /// Whether the SDK has an ad of this type ready.
    [[nodiscard]] bool IsLoaded() const;
    /// Asks the SDK to show an ad of this type (even when none is loaded), then runs and drops the
    /// stored callback, if any.
    void Show();
    /// The same as `Show()`, for the named placement.
    void Show(const std::string& placement);

    static void Describe(Engine::TypeBuilder<AdsADListener>& t);

protected:
    std::function<void()>
        onShowedAction; ///< the callback of the pending `Show(callback)`; empty after it ran
};

} // namespace QuestEngine
