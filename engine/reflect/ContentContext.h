#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Object;

/// One problem found in a content file: where it is and what is wrong.
struct ContentError {
    std::string file;    ///< path of the file, relative to the content root
    std::string path;    ///< JSON path inside the file: "$.children[0].components[1].coins"
    std::string message; ///< what is wrong and what was expected

    /// "file: path: message"
    [[nodiscard]] std::string ToString() const;
};

/// What the host's field readers see while content is read: the current JSON path and the error list.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    virtual ~LoadContext() = default;

    /// Reports a problem at the current JSON path.
    void Error(std::string message);
    [[nodiscard]] const std::vector<ContentError>& errors() const { return errors_; }
    [[nodiscard]] bool HasErrors() const { return !errors_.empty(); }
    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] std::string CurrentPath() const;

    /// Enters a member or an element for the length of a scope.
    class Scope {
    public:
        Scope(LoadContext& context, std::string_view key);
        Scope(LoadContext& context, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context_;
        size_t length_;
    };

    /// Moves the errors of another context (a dependency loaded on the way) into this one.
    void Absorb(const std::vector<ContentError>& errors) {
        errors_.insert(errors_.end(), errors.begin(), errors.end());
    }

protected:
    /// The current JSON path, without a copy.
    [[nodiscard]] std::string_view pathView() const { return path_; }
    /// Replaces the current JSON path, reusing the memory of the previous one.
    void SetPath(std::string_view path) { path_.assign(path); }
    /// Reports a problem found late (at `path`) where it belongs: before the errors from `index` on.
    void ErrorAt(size_t index, std::string path, std::string message);
    /// Replaces the current JSON path and returns the previous one.
    std::string SwapPath(std::string path) {
        std::swap(path, path_);
        return path;
    }

private:
    std::string file_;
    std::string path_ = "$";
    std::vector<ContentError> errors_;
};

/// What the host's field copies see while Instantiate copies a tree: the map from originals to their clones.
class CloneContext {
public:
    void Map(const Object* original, Object* clone) { map_[original] = clone; }
    /// The clone of `original` when it is inside the copied tree; otherwise `original` itself.
    [[nodiscard]] Object* Remap(Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

} // namespace Engine
