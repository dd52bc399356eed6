#pragma once

namespace GameCore {

/// Marks a data asset of which exactly one instance lives in the resources, found by its type name.
class ISingletonData {
public:
    virtual ~ISingletonData() = default;
};

} // namespace GameCore
