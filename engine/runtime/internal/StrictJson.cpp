#include "engine/runtime/internal/StrictJson.h"

#include <utility>

namespace Engine {

namespace {

// Builds the document like the library's own DOM parser, keeping the path of the value being read so
// that each problem names where it is.
class StrictBuilder {
public:
    using json = ContentJson;

    StrictBuilder(json& root, std::vector<JsonProblem>& problems) : root_(root), problems_(problems) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    // The binary readers of the library pass the text as a std::string, the text reader as string_t.
    template <class Text>
    bool number_float(json::number_float_t value, const Text&) {
        return Add(value);
    }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t&) { return Refuse("binary values are not JSON"); }

    bool start_object(size_t) { return Open(json::value_t::object); }
    bool start_array(size_t) { return Open(json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(json::string_t& name) {
        // One lookup places the member; a repeated one keeps its slot, which the later value overwrites.
        Frame& frame = stack_.back();
        auto [member, added] = frame.value->get_ref<json::object_t&>().try_emplace(std::move(name));
        frame.member = &*member;
        if (!added)
            problems_.push_back({Path(), "the member '" + CopyText(member->first) +
                                             "' appears twice in one object (the last "
                                             "would win unnoticed); keep one"});
        return true;
    }

    template <class Exception>
    bool parse_error(size_t, const std::string& token, const Exception& error) {
        if (error.id == 406) // a float literal beyond the double range
            return Refuse("the number " + token + " is out of range (beyond ±1.8e308)");
        std::string message = error.what();
        if (const size_t at = message.find("parse error"); at != std::string::npos)
            message = message.substr(at);
        problems_.push_back({"$", "invalid JSON: " + message});
        return false;
    }

private:
    struct Frame {
        json* value;
        json::object_t::value_type* member = nullptr; // the member being read, in an object
    };

    // The path of the value about to be added (or of the member just named).
    [[nodiscard]] std::string Path() const {
        std::string path = "$";
        for (size_t i = 0; i < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            if (frame.value->is_object()) {
                path += '.';
                if (frame.member) path += frame.member->first;
            } else {
                // Inner containers are already in their parent; the innermost value is not yet.
                const size_t size = frame.value->size();
                path += '[' + std::to_string(i + 1 < stack_.size() ? size - 1 : size) + ']';
            }
        }
        return path;
    }

    bool Refuse(std::string message) {
        problems_.push_back({Path(), std::move(message)});
        return false;
    }

    template <class Value>
    json* Place(Value&& value) {
        if (stack_.empty()) {
            root_ = json(std::forward<Value>(value));
            return &root_;
        }
        json& container = *stack_.back().value;
        if (container.is_array()) {
            auto& elements = container.get_ref<json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        json& member = stack_.back().member->second;
        member = json(std::forward<Value>(value));
        return &member;
    }

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(json::value_t kind) {
        if (stack_.size() >= kMaxJsonDepth)
            return Refuse("values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        stack_.push_back({Place(kind)});
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    json& root_;
    std::vector<JsonProblem>& problems_;
    std::vector<Frame> stack_;
};

} // namespace

bool ParseStrictJson(std::string_view text, ContentJson& out, std::vector<JsonProblem>& problems) {
    const size_t before = problems.size();
    ContentJson document;
    StrictBuilder builder(document, problems);
    const bool parsed = ContentJson::sax_parse(text, &builder, ContentJson::input_format_t::json, true);
    if (!parsed || problems.size() != before) return false;
    out = std::move(document);
    return true;
}

} // namespace Engine
