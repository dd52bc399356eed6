#pragma once

#include "GameCore/actions/TypeAction.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameCore {

/// A component that invokes the scene event authored for an enumeration asset of type `EnumType`
/// (an `EnumScriptable` subclass). The table is built from `actions` on first use; entries whose
/// type is missing or not an `EnumType`, and repeated keys, are logged and left out (the first entry
/// of a key wins). A game module derives a concrete selector per enumeration and registers it with
/// `DescribeSelector`.
template <class EnumType>
class EnumActionSelector : public Engine::Component {
public:
    /// Invokes the scene event of `parameter`; a key without an entry logs an error and does nothing.
    virtual void Invoke(EnumType* parameter) {
        if (SceneEventVoid* sceneEvent = Find(parameter)) {
            sceneEvent->Invoke();
            return;
        }
        Engine::Log::Error(this->ToString() + ": no action is authored for " +
                               (parameter ? parameter->ToString() : std::string("null")) +
                               "; nothing is invoked.",
                           this);
    }
    /// A callback that invokes the key's scene event when called (valid while `actions` is unchanged);
    /// it reports a key without an entry as `Invoke` does.
    [[nodiscard]] std::function<void()> operator[](EnumType* key) {
        Engine::Ref<EnumActionSelector> self(this);
        Engine::Ref<EnumType> keyRef(key);
        return [self, keyRef] {
            if (EnumActionSelector* selector = self.get()) selector->Invoke(keyRef.get());
        };
    }

    std::vector<TypeAction> actions;

    template <class T>
    static void DescribeSelector(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, actions);
        t.template Operation<EnumType*>("Invoke", &EnumActionSelector::Invoke);
    }

private:
    SceneEventVoid* Find(EnumType* key) {
        if (!built_) Build();
        if (!key) return nullptr;
        const auto it = selector.find(Engine::Ref<EnumType>(key));
        return it == selector.end() ? nullptr : it->second;
    }

    void Build() {
        built_ = true;
        selector.clear();
        for (size_t i = 0; i < actions.size(); ++i) {
            EnumScriptable* type = actions[i].type.get();
            auto* key = dynamic_cast<EnumType*>(type);
            if (!key) {
                Engine::Log::Error(this->ToString() + ": entry " + std::to_string(i) + " of actions has " +
                                       (type ? type->ToString() + ", which is not of the selector's type"
                                             : std::string("no type")) +
                                       "; it is left out.",
                                   this);
                continue;
            }
            if (!selector.emplace(Engine::Ref<EnumType>(key), &actions[i].action).second)
                Engine::Log::Error(this->ToString() + ": " + key->ToString() +
                                       " is listed more than once in actions; only its first entry is used.",
                                   this);
        }
    }

    /// Built at run time from `actions`; the values point into it.
    std::unordered_map<Engine::Ref<EnumType>, SceneEventVoid*> selector;
    bool built_ = false;
};

} // namespace GameCore
