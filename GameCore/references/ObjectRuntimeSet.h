#pragma once

#include "GameCore/references/RuntimeSet.h"

#include <string>

namespace GameCore {

/// A set of object elements, shown in the log by their text form.
template <class TObject>
class ObjectRuntimeSet : public RuntimeSet<TObject*> {
protected:
    std::string ElementText(TObject* const& item) const override { return item ? item->ToString() : "null"; }
};

} // namespace GameCore
