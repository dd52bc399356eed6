#pragma once

namespace GameCore {

/// Something that shows a progress value from 0 to 1.
class IPorgressor {
public:
    virtual ~IPorgressor() = default;
    [[nodiscard]] virtual float Value() = 0;
    virtual void SetValue(float value) = 0;
};

} // namespace GameCore
