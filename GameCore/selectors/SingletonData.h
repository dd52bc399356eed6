#pragma once

#include "GameCore/selectors/ISingletonData.h"
#include "engine/core/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <string>
#include <string_view>

namespace GameCore {

namespace detail {
/// The short (namespace-less) registered name of a type, or empty when it is not registered.
std::string ShortRegisteredName(const Engine::TypeInfo* info);
/// Logs that the singleton asset at `path` is absent, once per runtime and path.
void ReportMissingSingleton(std::string_view path);
} // namespace detail

/// A data asset with one instance in the resources at "Data/<short type name>", reached through
/// `instance()` without any scene reference. `T` is the concrete class itself and must be registered.
///
/// The loaded instance is kept for the run (assets live as long as their runtime); once it is gone with
/// its runtime, the next access loads the asset of the current runtime.
template <class T>
class SingletonData : public Engine::Asset, public ISingletonData {
public:
    /// The short name of `T` ("DebugLogSettings"); empty when `T` is not registered.
    [[nodiscard]] static std::string typeName() {
        return detail::ShortRegisteredName(Engine::TypeRegistry::Instance().Find<T>());
    }

    /// The resource path of the asset, "Data/<typeName>".
    [[nodiscard]] static std::string resourcePath() { return "Data/" + typeName(); }

    /// The one instance, loaded on first use; `InitOnLoaded()` runs on every access that finds it.
    /// Null (logged once per run) when there is no current runtime or no asset at the path.
    [[nodiscard]] static T* instance() { return Find(true); }
    /// As `instance()`, without the log: for callers that have their own defaults when it is absent.
    [[nodiscard]] static T* TryInstance() { return Find(false); }

    /// Returns the asset to its authored defaults.
    virtual void ResetDefault() = 0;
    /// Runs on every access through `instance()`; nothing unless overridden.
    virtual void InitOnLoaded() {}

private:
    static T* Find(bool reportMissing) {
        T* loaded = slot_.get();
        if (!loaded) {
            const std::string path = resourcePath();
            loaded = Engine::Runtime::TryCurrent() ? Engine::Resources::Load<T>(path) : nullptr;
            slot_ = loaded;
            if (!loaded) {
                if (reportMissing) detail::ReportMissingSingleton(path);
                return nullptr;
            }
        }
        loaded->InitOnLoaded();
        return loaded;
    }

    inline static Engine::Ref<T> slot_;
};

} // namespace GameCore
