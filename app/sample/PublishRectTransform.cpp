/*
 * Shares this entity's rect transform through a variable object for as long as the component is
 * enabled, so that readers need no direct reference to the entity.
 */
#include "sample/PublishRectTransform.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace Sample {

using namespace Engine;

void PublishRectTransform::Describe(TypeBuilder<PublishRectTransform>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, variable);
}

void PublishRectTransform::OnEnable() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) Log::Error("PublishRectTransform needs a rect transform on its entity.", this);
    if (variable) variable->SetValue(rect);
}

void PublishRectTransform::OnDisable() {
    // The cast gives SetValue a typed null pointer instead of a bare nullptr.
    if (variable) variable->SetValue(static_cast<RectTransform*>(nullptr));
}

} // namespace Sample
