#pragma once

#include "engine/services/SystemLanguage.h"

#include <string>
#include <string_view>

namespace Engine {

/// How the device reaches the internet, with the platform's numeric values.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// Whether `address` may be handed to the system opener: its scheme is http, https or the store scheme
/// "market" (letters in any case), something follows the scheme, and it holds no spaces or control
/// characters.
[[nodiscard]] bool IsOpenableAddress(std::string_view address);

/// What the game asks of the platform about itself: who it is, the device's language and network, and
/// opening an address in the browser or the store.
class Application {
public:
    virtual ~Application() = default;

    /// The store identifier ("com.animalworld.game").
    [[nodiscard]] virtual std::string identifier() const = 0;
    /// The product name shown to the player.
    [[nodiscard]] virtual std::string productName() const = 0;
    [[nodiscard]] virtual SystemLanguage systemLanguage() const = 0;
    [[nodiscard]] virtual NetworkReachability internetReachability() const = 0;

    /// Opens `address` when IsOpenableAddress accepts it and returns true; anything else is refused,
    /// logged as a warning, and false is returned.
    bool OpenURL(std::string_view address);

protected:
    /// Hands an accepted address to the platform.
    virtual void Open(const std::string& address) = 0;
};

} // namespace Engine
