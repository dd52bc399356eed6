/*
 * Keeps a running total and logs totals and received values; Describe exposes both methods as
 * operations under string names.
 */
#include "sample/Counter.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Sample {

using namespace Engine;

void Counter::Add(int amount) {
    // The sum comes first, so the log shows the new total: from 3, Add(2) logs 5.
    count += amount;
    Log::Info(Format("<b>{0}</b> is now <color=#00FF00>{1}</color>", label, count), this);
}

void Counter::Report(int value) {
    Log::Info(Format("{0} heard {1}", label, value), this);
}

void Counter::Describe(TypeBuilder<Counter>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, label);
    ENGINE_FIELD(t, count);
    t.Operation("Add", &Counter::Add);
    t.Operation("Report", &Counter::Report);
}

} // namespace Sample
