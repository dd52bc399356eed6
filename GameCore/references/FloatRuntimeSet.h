#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "GameCore/references/PastedNumbers.h"
#include "GameCore/references/RuntimeSet.h"
#include "engine/text/Format.h"

#include <string>

namespace GameCore {

/// A set of floats.
class FloatRuntimeSet : public RuntimeSet<float> {
public:
    /// Adds each piece of `text` that reads as a finite float, split as for the int set (so, since "."
    /// and "," are separators, "1.5" adds 1 and 5). Logs nothing.
    void PasteValues(const std::string& text);

    std::string separators = DefaultPasteSeparators; ///< one character per separator
    SceneEventFloat& OnAddComplete() override { return onAddComplete; }
    SceneEventFloat& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventFloat onAddComplete;
    SceneEventFloat onRemoveComplete;
    static void Describe(Engine::TypeBuilder<FloatRuntimeSet>& t) {
        DescribeSet(t);
        ENGINE_FIELD(t, separators);
        t.Operation("PasteValues", &FloatRuntimeSet::PasteValues);
    }

protected:
    std::string_view ElementTypeName() const override { return "Single"; }
    std::string ElementText(const float& item) const override { return Engine::Format("{0}", item); }
};

} // namespace GameCore
