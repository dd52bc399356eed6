/*
 * Describes assets to the registry as abstract, derived from `Object`.
 */
#include "engine/core/Asset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& t) {
    t.Base<Object>().Abstract();
}

} // namespace Engine
