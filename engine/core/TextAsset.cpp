/*
 * Describes TextAsset to reflection as an Asset, adding no fields.
 */
#include "engine/core/TextAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& t) {
    t.Base<Asset>();
}

} // namespace Engine
