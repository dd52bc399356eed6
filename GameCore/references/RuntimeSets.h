#pragma once

#include "GameCore/events/SceneEvents.h"
#include "GameCore/references/RuntimeSet.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"

#include <string>

namespace GameCore {

/// The characters the int and float sets' `PasteValues` split at: line feed, tab, ",", ".", ":", ";".
inline constexpr const char* DefaultPasteSeparators = "\n\t,.:;";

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
        t.Field("separators", &IntRuntimeSet::separators);
        t.Operation("PasteValues", &IntRuntimeSet::PasteValues);
    }

protected:
    std::string_view ElementTypeName() const override { return "Int32"; }
    std::string ElementText(const int& item) const override { return Engine::Format("{0}", item); }
};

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
        t.Field("separators", &FloatRuntimeSet::separators);
        t.Operation("PasteValues", &FloatRuntimeSet::PasteValues);
    }

protected:
    std::string_view ElementTypeName() const override { return "Single"; }
    std::string ElementText(const float& item) const override { return Engine::Format("{0}", item); }
};

/// A set of colours (equal within the colour tolerance).
class ColorRuntimeSet : public RuntimeSet<Engine::Color> {
public:
    SceneEventColor& OnAddComplete() override { return onAddComplete; }
    SceneEventColor& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventColor onAddComplete;
    SceneEventColor onRemoveComplete;
    static void Describe(Engine::TypeBuilder<ColorRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "Color"; }
    std::string ElementText(const Engine::Color& item) const override { return item.ToString(); }
};

/// A set of object elements, shown in the log by their text form.
template <class TObject>
class ObjectRuntimeSet : public RuntimeSet<TObject*> {
protected:
    std::string ElementText(TObject* const& item) const override { return item ? item->ToString() : "null"; }
};

/// A set of flag variables.
class BoolVariableRuntimeSet : public ObjectRuntimeSet<BoolVariable> {
public:
    SceneEventBoolVariable& OnAddComplete() override { return onAddComplete; }
    SceneEventBoolVariable& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventBoolVariable onAddComplete;
    SceneEventBoolVariable onRemoveComplete;
    static void Describe(Engine::TypeBuilder<BoolVariableRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "BoolVariable"; }
};

/// A set of int variables.
class IntVariableRuntimeSet : public ObjectRuntimeSet<IntVariable> {
public:
    SceneEventIntVariable& OnAddComplete() override { return onAddComplete; }
    SceneEventIntVariable& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventIntVariable onAddComplete;
    SceneEventIntVariable onRemoveComplete;
    static void Describe(Engine::TypeBuilder<IntVariableRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "IntVariable"; }
};

/// A set of transforms.
class TransformRuntimeSet : public ObjectRuntimeSet<Engine::Transform> {
public:
    /// The element nearest to `target`'s world position (ties: the earlier one); null when empty.
    [[nodiscard]] Engine::Transform* FindNearWith(const Engine::Transform& target) const;

    SceneEventTransform& OnAddComplete() override { return onAddComplete; }
    SceneEventTransform& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventTransform onAddComplete;
    SceneEventTransform onRemoveComplete;
    static void Describe(Engine::TypeBuilder<TransformRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "Transform"; }
};

/// Keeps a transform (its own by default) in a set while enabled.
class TransformRuntimeSetValueSetter : public Engine::Component {
public:
    Engine::Ref<TransformRuntimeSet> set;
    Engine::Ref<Engine::Transform> _value;

    static void Describe(Engine::TypeBuilder<TransformRuntimeSetValueSetter>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
