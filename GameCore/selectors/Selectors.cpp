/*
 * Re-runs the enable step of a list of selector assets on request, resolving each reference just
 * before its call.
 */
#include "GameCore/selectors/Selectors.h"

namespace GameCore {

void Selectors::Init() {
    for (const Engine::Ref<ASelectorAsset>& selector : selectors)
        if (ASelectorAsset* asset = selector.get()) asset->OnEnable();
}

void Selectors::Describe(Engine::TypeBuilder<Selectors>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, selectors);
    t.Operation("Init", &Selectors::Init);
}

} // namespace GameCore
