/*
 * Binds each component type of the sample to a string name in the registry that the caller passes
 * in.
 */
#include "sample/RegisterSample.h"

#include "engine/reflect/TypeRegistry.h"
#include "sample/Counter.h"
#include "sample/PublishRectTransform.h"
#include "sample/Spawner.h"
#include "sample/Spinner.h"
#include "sample/StatProbe.h"
#include "sample/TouchTrigger.h"
#include "sample/Walker.h"

namespace Sample {

void RegisterSample(Engine::TypeRegistry& registry) {
    // The names are literals, not derived from the classes, so renaming a class leaves its
    // registered name as it was.
    registry.Register<Spawner>("Sample.Spawner");
    registry.Register<Counter>("Sample.Counter");
    registry.Register<Spinner>("Sample.Spinner");
    registry.Register<StatProbe>("Sample.StatProbe");
    registry.Register<Walker>("Sample.Walker");
    registry.Register<TouchTrigger>("Sample.TouchTrigger");
    registry.Register<PublishRectTransform>("Sample.PublishRectTransform");
}

} // namespace Sample
