/*
 * Fills number sets from pasted text, finds the nearest transform in a set, and ties a transform's
 * membership to a component being enabled. Pasted text is cut at the set's separators, then each
 * piece is trimmed, converted and handed to Add on its own, so a bad piece does not stop the later
 * ones. The component settles its transform in Awake, before OnEnable adds it and OnDisable
 * removes it.
 */
#include "GameCore/references/RuntimeSets.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace GameCore {

namespace {

// The non-empty pieces of `text` between any of the characters of `separators`.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    // The pieces are views into `text`, so its characters must outlive the returned vector.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // Without the clamp to the text size, a failed search would give npos, and `end + 1` would
        // wrap to 0 and restart the loop. With "1,,2" and "," the empty stretch at index 2 is
        // skipped, leaving "1" and "2".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The piece without surrounding white space and without a leading "+" (which from_chars refuses).
std::string_view NumberText(std::string_view piece) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = piece.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    piece = piece.substr(first, piece.find_last_not_of(space) - first + 1);
    // "+5" becomes "5", but "+-5" keeps its plus so that it is refused rather than read as -5.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    return piece;
}

template <class T>
std::optional<T> ParseWhole(std::string_view piece) {
    const std::string_view text = NumberText(piece);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The conversion must use up the whole text: "12a" stops at the "a" and gives nothing, as does
    // a number out of range for T.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void IntRuntimeSet::PasteValues(const std::string& text) {
    for (std::string_view piece : SplitAtAny(text, separators)) {
        const std::optional<int> value = ParseWhole<int>(piece);
        Engine::Log::Info(std::string(piece) + " : " + (value ? "True" : "False"), this);
        if (value) Add(*value);
    }
}

void FloatRuntimeSet::PasteValues(const std::string& text) {
    for (std::string_view piece : SplitAtAny(text, separators)) {
        // Not-a-number never equals itself, so it could neither be found nor removed again.
        const std::optional<float> value = ParseWhole<float>(piece);
        // from_chars also reads "inf", which this check keeps out.
        if (value && std::isfinite(*value)) Add(*value);
    }
}

Engine::Transform* TransformRuntimeSet::FindNearWith(const Engine::Transform& target) const {
    Engine::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const Engine::Vector3 origin = target.position();
    for (const Engine::Ref<Engine::Transform>& item : items) {
        Engine::Transform* transform = item.get();
        if (!transform) continue;
        const float distance = Engine::Vector3::Distance(transform->position(), origin);
        // The first live transform is taken even at infinite distance.
        if (!nearest || distance < nearestDistance) nearest = transform, nearestDistance = distance;
    }
    return nearest;
}

void TransformRuntimeSetValueSetter::Awake() {
    if (!_value) _value = Engine::Ref<Engine::Transform>(&transform());
}

void TransformRuntimeSetValueSetter::OnEnable() {
    if (set) set->Add(_value.get());
}

void TransformRuntimeSetValueSetter::OnDisable() {
    // Removal uses the current `set` and `_value`, so both must stay unchanged while enabled.
    if (set) set->Remove(_value.get());
}

void TransformRuntimeSetValueSetter::Describe(Engine::TypeBuilder<TransformRuntimeSetValueSetter>& t) {
    t.Base<Engine::Component>();
    t.Field("set", &TransformRuntimeSetValueSetter::set);
    t.Field("_value", &TransformRuntimeSetValueSetter::_value);
}

} // namespace GameCore
