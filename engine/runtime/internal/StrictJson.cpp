#include "engine/runtime/internal/StrictJson.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Engine {

namespace {

// A stack in the current arena whose entries are not destroyed when they are taken off: by then they have
// been moved from and own nothing, and their places are simply built over. Those still on it at the end
// (a text that broke off) are destroyed.
template <class T>
class Pile {
public:
    Pile() = default;
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;
    ~Pile() {
        for (size_t i = 0; i < size_; ++i)
            items_[i].~T();
        if (items_) JsonArenaAllocator<T>().deallocate(items_, capacity_);
    }

    template <class... Args>
    T& Push(Args&&... args) {
        if (size_ == capacity_) Grow();
        return *new (items_ + size_++) T(std::forward<Args>(args)...);
    }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }
    [[nodiscard]] size_t size() const { return size_; }
    /// Takes off the entries from `size` on, which must have been moved from.
    void Forget(size_t size) { size_ = size; }

private:
    void Grow() {
        const size_t capacity = capacity_ ? 2 * capacity_ : 64;
        T* items = JsonArenaAllocator<T>().allocate(capacity);
        for (size_t i = 0; i < size_; ++i) {
            new (items + i) T(std::move(items_[i]));
            items_[i].~T();
        }
        if (items_) JsonArenaAllocator<T>().deallocate(items_, capacity_);
        items_ = items;
        capacity_ = capacity;
    }

    T* items_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Builds the document like the library's own DOM parser, keeping the path of the value being read so
// that each problem names where it is. The members and elements of the open containers wait on two
// stacks; a container gets its memory when it closes, once and of exactly its size, and an object's
// members are put in order then. So a document is little more than its values, laid out in reading order.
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
    bool end_object() { return CloseObject(); }
    bool end_array() { return CloseArray(); }

    bool key(json::string_t& name) {
        // The member waits with no value; its value is made in its place when it comes.
        Frame& frame = stack_.back();
        const bool repeated = Seen(frame, name);
        frame.member = members_.size();
        const Member& member = members_.Push(std::move(name), nullptr);
        if (repeated)
            problems_.push_back({Path(), "the member '" + CopyText(member.first) +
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
    using Member = std::pair<ContentString, json>;
    // Up to this many members, an object's names are compared one by one to find a repeated one.
    static constexpr size_t kScannedMembers = 16;

    struct Frame {
        json::object_t* object = nullptr; // the open container: an object...
        json::array_t* array = nullptr;   // ...or an array
        size_t start = 0;                 // its first member or element on the stacks
        size_t count = 0;                 // the elements of an array so far
        size_t member = kNone;            // the member being read, in an object
        // The names of an object too large to scan, once it has grown so.
        std::unique_ptr<std::unordered_set<std::string>> names;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The path of the value about to be added (or of the member just named).
    [[nodiscard]] std::string Path() const {
        std::string path = "$";
        for (size_t i = 0; i < stack_.size(); ++i) {
            const Frame& frame = stack_[i];
            if (frame.object) {
                path += '.';
                if (frame.member != kNone) path += members_[frame.member].first;
            } else {
                // Inner containers are already in their parent; the innermost value is not yet.
                path += '[' + std::to_string(i + 1 < stack_.size() ? frame.count - 1 : frame.count) + ']';
            }
        }
        return path;
    }

    // Whether the open object `frame` has a member `name` already.
    bool Seen(Frame& frame, std::string_view name) {
        if (frame.names) return !frame.names->emplace(name).second;
        const size_t count = members_.size() - frame.start;
        for (size_t i = frame.start; i < members_.size(); ++i)
            if (members_[i].first == name) return true;
        if (count + 1 < kScannedMembers) return false;
        frame.names = std::make_unique<std::unordered_set<std::string>>();
        for (size_t i = frame.start; i < members_.size(); ++i)
            frame.names->emplace(members_[i].first);
        frame.names->emplace(name);
        return false;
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
        Frame& frame = stack_.back();
        if (frame.array) {
            ++frame.count;
            return &elements_.Push(std::forward<Value>(value));
        }
        // The waiting value is null and owns nothing: the new one is made over it.
        json* member = &members_[frame.member].second;
        std::destroy_at(member);
        return std::construct_at(member, std::forward<Value>(value));
    }

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(json::value_t kind) {
        if (stack_.size() >= kMaxJsonDepth)
            return Refuse("values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        json* placed = Place(kind);
        Frame& frame = stack_.emplace_back();
        if (kind == json::value_t::object) {
            frame.object = placed->get_ptr<json::object_t*>();
            frame.start = members_.size();
        } else {
            frame.array = placed->get_ptr<json::array_t*>();
            frame.start = elements_.size();
        }
        return true;
    }

    bool CloseObject() {
        Frame& frame = stack_.back();
        const size_t count = members_.size() - frame.start;
        // The members in the order of their names: an insertion sort of their places, as objects are
        // mostly small; the library's sort beyond that.
        order_.resize(count);
        for (size_t i = 0; i < count; ++i)
            order_[i] = frame.start + i;
        // Names mostly differ in their first letter: that decides without a call (bytes compare unsigned,
        // as in the names' own order).
        const auto before = [this](size_t a, size_t b) {
            const std::string_view x = members_[a].first, y = members_[b].first;
            if (!x.empty() && !y.empty() && x[0] != y[0])
                return static_cast<unsigned char>(x[0]) < static_cast<unsigned char>(y[0]);
            return x < y;
        };
        if (count <= kScannedMembers) {
            for (size_t i = 1; i < count; ++i)
                for (size_t j = i; j > 0 && before(order_[j], order_[j - 1]); --j)
                    std::swap(order_[j], order_[j - 1]);
        } else {
            std::stable_sort(order_.begin(), order_.end(), before);
        }
        json::object_t& object = *frame.object;
        object.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            Member& member = members_[order_[i]];
            // A repeated member was reported and the document will be dropped: the first one is kept.
            if (!object.empty() && std::prev(object.end())->first == member.first) {
                const Member dropped(std::move(member));
                continue;
            }
            object.AppendInOrder(std::move(member.first), std::move(member.second));
        }
        members_.Forget(frame.start);
        stack_.pop_back();
        return true;
    }

    bool CloseArray() {
        Frame& frame = stack_.back();
        json::array_t& array = *frame.array;
        array.reserve(frame.count);
        for (size_t i = frame.start; i < elements_.size(); ++i)
            array.push_back(std::move(elements_[i]));
        elements_.Forget(frame.start);
        stack_.pop_back();
        return true;
    }

    json& root_;
    std::vector<JsonProblem>& problems_;
    std::vector<Frame> stack_;
    Pile<Member> members_;
    Pile<json> elements_;
    std::vector<size_t> order_;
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
