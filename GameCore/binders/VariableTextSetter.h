#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/events/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace GameCore {

/// Writes a variable's value into a text label, formatted with `stringFormat` ("{0} coins"): once when
/// enabled and again on every change while enabled. The labels are the rich label `_textLabel` and the
/// plain `_textuigui`; each, when unset, is the first of its kind on the own entity.
template <class TVariable, class TValue>
class VariableTextSetter : public Engine::Component {
public:
    Engine::Ref<TVariable> variable;
    Engine::Ref<Engine::RichLabel> _textLabel;
    Engine::Ref<Engine::Label> _textuigui;
    std::string stringFormat = "{0}";
    /// Authoring only: no effect at run time.
    bool updateInEditor = false;

    /// Replaces the variable; the subscription stays on the previous one until the next enable.
    void SetVariavle(TVariable* newVariable) { variable = newVariable; }

    [[nodiscard]] Engine::RichLabel* textLabel() {
        if (!_textLabel) _textLabel = GetComponent<Engine::RichLabel>();
        return _textLabel.get();
    }
    [[nodiscard]] Engine::Label* textuigui() {
        if (!_textuigui) _textuigui = GetComponent<Engine::Label>();
        return _textuigui.get();
    }
    /// The rich label's text, else the plain label's, else empty.
    [[nodiscard]] virtual std::string text() {
        if (Engine::RichLabel* rich = textLabel()) return rich->text();
        if (Engine::Label* plain = textuigui()) return plain->text();
        return {};
    }
    /// Writes both labels that exist.
    virtual void SetText(const std::string& value) {
        if (Engine::RichLabel* rich = textLabel()) rich->SetText(value);
        if (Engine::Label* plain = textuigui()) plain->SetText(value);
    }
    virtual void OnValueChanged(TValue value) { SetText(Engine::Format(stringFormat, value)); }

protected:
    void OnEnable() override {
        TVariable* source = variable.get();
        if (!source) return;
        subscribed_ = variable;
        token_ = source->OnValueChanged.Add([this](TValue value) { OnValueChanged(value); });
        OnValueChanged(source->value());
    }
    void OnDisable() override {
        if (TVariable* source = subscribed_.get()) source->OnValueChanged.Remove(token_);
        subscribed_ = nullptr;
    }

    template <class T>
    static void DescribeSetter(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, variable);
        ENGINE_FIELD(t, _textLabel);
        ENGINE_FIELD(t, _textuigui);
        ENGINE_FIELD(t, stringFormat);
        ENGINE_FIELD(t, updateInEditor);
    }

private:
    Engine::Ref<TVariable> subscribed_;
    Engine::DelegateToken token_{};
};

} // namespace GameCore
