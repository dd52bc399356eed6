/*
 * Converts colours, vectors and rotations to flat JSON objects and back through one shared writer
 * and one shared reader. A table of member names drives both directions, and the index in a table
 * ties a name to a component, so table order must match the order in which the From and To
 * functions list the components.
 */
#include "GameCore/variables/ValueJson.h"

#include <array>
#include <nlohmann/json.hpp>

namespace GameCore::ValueJson {

namespace {

template <size_t N>
std::string Write(const std::array<const char*, N>& names, const std::array<float, N>& values) {
    // The ordered variant keeps the members in table order; the plain json type would sort them by
    // name and put a colour's "a" before its "r".
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (size_t i = 0; i < N; ++i)
        json[names[i]] = static_cast<double>(values[i]);
    return json.dump();
}

template <size_t N>
std::optional<std::array<float, N>> Read(std::string_view text, const std::array<const char*, N>& names) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in nullopt below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        const auto it = json.find(names[i]);
        // One missing or non-number member rejects the whole text, while extra members are
        // ignored. Integers pass too, so {"x":1,"y":2,"z":3} reads as 1, 2, 3.
        if (it == json.end() || !it->is_number()) return std::nullopt;
        values[i] = it->template get<float>();
    }
    return values;
}

constexpr std::array<const char*, 4> ColorNames{"r", "g", "b", "a"};
constexpr std::array<const char*, 3> VectorNames{"x", "y", "z"};
constexpr std::array<const char*, 4> QuaternionNames{"x", "y", "z", "w"};

} // namespace

std::string FromColor(const Engine::Color& colour) {
    return Write(ColorNames, {colour.r, colour.g, colour.b, colour.a});
}

std::string FromVector3(const Engine::Vector3& vector) {
    return Write(VectorNames, {vector.x, vector.y, vector.z});
}

std::string FromQuaternion(const Engine::Quaternion& rotation) {
    return Write(QuaternionNames, {rotation.x, rotation.y, rotation.z, rotation.w});
}

std::optional<Engine::Color> ToColor(std::string_view text) {
    const auto values = Read(text, ColorNames);
    if (!values) return std::nullopt;
    return Engine::Color{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

std::optional<Engine::Vector3> ToVector3(std::string_view text) {
    const auto values = Read(text, VectorNames);
    if (!values) return std::nullopt;
    return Engine::Vector3{(*values)[0], (*values)[1], (*values)[2]};
}

std::optional<Engine::Quaternion> ToQuaternion(std::string_view text) {
    const auto values = Read(text, QuaternionNames);
    if (!values) return std::nullopt;
    Engine::Quaternion rotation;
    rotation.x = (*values)[0];
    rotation.y = (*values)[1];
    rotation.z = (*values)[2];
    rotation.w = (*values)[3];
    return rotation;
}

} // namespace GameCore::ValueJson
