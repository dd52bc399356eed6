#pragma once

namespace GameCore {

/// Marks every selector.
class ISelector {
public:
    virtual ~ISelector() = default;
};

} // namespace GameCore
