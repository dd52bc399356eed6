/*
 * Joins the answers of two referenced masks, which may themselves be masks of this kind.
 */
#include "GameCore/conditions/LogicDetectionMask.h"

#include "engine/log/Log.h"

#include <string>

namespace GameCore {

bool LogicDetectionMask::IsMasked(const Engine::Entity* entity) {
    switch (_logic) {
    case Logic::And:
        // The short-circuit also decides logging: an unset _second goes unreported while _first
        // does not match.
        return Ask(_first, "_first", entity) && Ask(_second, "_second", entity);
    case Logic::OR:
        return Ask(_first, "_first", entity) || Ask(_second, "_second", entity);
    }
    // Reached only when _logic holds neither enumerator.
    return false;
}

bool LogicDetectionMask::Ask(const Engine::Ref<ADetectionMask>& mask, const char* field,
                             const Engine::Entity* entity) {
    // A null entity is passed on as it is.
    if (ADetectionMask* asked = mask.get()) return asked->IsMasked(entity);
    Engine::Log::Error(ToString() + ": the field '" + field +
                           "' is not set; it matches nothing. Set it in "
                           "the asset.",
                       this);
    return false;
}

} // namespace GameCore
