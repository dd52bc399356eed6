#pragma once

namespace GameCore {

/// An asset that can return to its authored default.
class IResetable {
public:
    virtual ~IResetable() = default;
    /// Puts the asset back to its authored default.
    virtual void ResetDefault() = 0;
};

} // namespace GameCore
