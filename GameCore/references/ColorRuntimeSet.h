/*
 * Keeps colours as plain values, so it derives from `RuntimeSet` directly and supplies its own
 * element text, which object sets inherit.
 */
#pragma once

#include "GameCore/events/SceneEventColor.h"
#include "GameCore/references/RuntimeSet.h"
#include "engine/math/Color.h"

#include <string>

namespace GameCore {

/// A set of colours (equal within the colour tolerance).
class ColorRuntimeSet : public RuntimeSet<Engine::Color> {
public:
    // An `Add` of a colour equal to one already held returns early and never reaches this event.
    SceneEventColor& OnAddComplete() override { return onAddComplete; }
    SceneEventColor& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventColor onAddComplete;
    SceneEventColor onRemoveComplete;
    static void Describe(Engine::TypeBuilder<ColorRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "Color"; }
    std::string ElementText(const Engine::Color& item) const override { return item.ToString(); }
};

} // namespace GameCore
