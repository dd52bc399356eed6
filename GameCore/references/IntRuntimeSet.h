#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/references/PastedNumbers.h"
#include "GameCore/references/RuntimeSet.h"
#include "engine/text/Format.h"

#include <string>

namespace GameCore {

/// A set of ints.
class IntRuntimeSet : public RuntimeSet<int> {
public:
    /// Adds each piece of `text` that reads as an int. The text is split at every character of
    /// `separators`, empty pieces are dropped, and a piece may carry a sign and surrounding white space.
    /// Logs "<piece> : True" or "<piece> : False" for each piece. (The host has no clipboard: the
    /// authoring tool or the wiring hands over the text.)
    void PasteValues(const std::string& text);

    std::string separators = DefaultPasteSeparators; ///< one character per separator
    SceneEventInt& OnAddComplete() override { return onAddComplete; }
    SceneEventInt& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventInt onAddComplete;
    SceneEventInt onRemoveComplete;
    static void Describe(Engine::TypeBuilder<IntRuntimeSet>& t) {
        DescribeSet(t);
        ENGINE_FIELD(t, separators);
        t.Operation("PasteValues", &IntRuntimeSet::PasteValues);
    }

protected:
    std::string_view ElementTypeName() const override { return "Int32"; }
    std::string ElementText(const int& item) const override { return Engine::Format("{0}", item); }
};

} // namespace GameCore
