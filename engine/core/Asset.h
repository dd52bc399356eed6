#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Engine {

template <class T>
class TypeBuilder;

/// A data asset: one content file, owned by the runtime for the whole run and shared by everything
/// that refers to it. Hooks: `Awake` and `OnEnable` when it is first loaded (after every field is
/// set and `OnValidate` ran), `OnDisable` and `OnDestroy` when the runtime shuts down.
class Asset : public Object {
public:
    Asset() = default;

    /// The content path the asset was loaded from ("Resources/Data/Player/Coins"), or empty for an
    /// asset created at run time.
    [[nodiscard]] const std::string& assetPath() const { return assetPath_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnValidate() {}

    static void Describe(TypeBuilder<Asset>& t);

private:
    friend class Runtime;
    friend class ContentLoader;
    friend class Content;
    std::string assetPath_;
    bool enabled_ = false;
};

} // namespace Engine
