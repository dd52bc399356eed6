// Stored values read back by the game's savable variables, as a store damaged or edited by hand may
// hold them: each part of the input (split at '\n') becomes the stored text of one variable, and the
// numbers are read from the same bytes. Also the runtime sets' pasted numbers.

#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/ColorVariable.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "GameCore/variables/Vector3Variable.h"
#include "RegisterAllTypes.h"
#include "engine/core/Entity.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/runtime/Runtime.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

template <class T>
void ReadBack(Engine::Runtime& runtime, const std::string& key) {
    T* variable = runtime.CreateAsset<T>(key);
    variable->isSavable = true;
    (void)variable->value();
    variable->SetValue(variable->value()); // and stored again
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = input.find('\n', start);
        parts.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    int32_t whole = 0;
    float real = 0;
    std::memcpy(&whole, data, std::min(size, sizeof whole));
    std::memcpy(&real, data, std::min(size, sizeof real));

    Engine::Runtime::Options options;
    options.prefs = std::make_unique<Engine::MemoryPrefs>();
    Engine::Runtime runtime(std::move(options));
    Engine::Prefs& prefs = runtime.prefs();
    prefs.SetInt("Int", whole);
    prefs.SetInt("Bool", whole);
    prefs.SetFloat("Float", real);
    prefs.SetString("String", part(0));
    prefs.SetString("Vector", part(0));
    prefs.SetString("Colour", part(1));
    prefs.SetString("Date", part(2));
    prefs.SetString("Span", part(3));
    prefs.SetString("Pose.position", part(4));
    prefs.SetString("Pose.rotation", part(5));
    prefs.SetString("Pose.localScale", part(6));

    ReadBack<GameCore::IntVariable>(runtime, "Int");
    ReadBack<GameCore::BoolVariable>(runtime, "Bool");
    ReadBack<GameCore::FloatVariable>(runtime, "Float");
    ReadBack<GameCore::StringVariable>(runtime, "String");
    ReadBack<GameCore::Vector3Variable>(runtime, "Vector");
    ReadBack<GameCore::ColorVariable>(runtime, "Colour");
    ReadBack<GameCore::DateTimeVariable>(runtime, "Date");
    ReadBack<GameCore::TimeSpanVariable>(runtime, "Span");

    // A transform variable applies the stored pose to the transform it holds.
    auto* pose = runtime.CreateAsset<GameCore::TransformVariable>("Pose");
    pose->isSavable = true;
    Engine::Entity* entity = Engine::Entity::Create("Posed");
    pose->SetValue(&entity->transform());
    pose->LoadValue();
    (void)entity->transform().position();

    runtime.CreateAsset<GameCore::IntRuntimeSet>("Ints")->PasteValues(input);
    runtime.CreateAsset<GameCore::FloatRuntimeSet>("Floats")->PasteValues(input);
    return 0;
}
