#pragma once

#include "GameCore/references/RandomStack.h"
#include "GameCore/variables/StoredValue.h"
#include "engine/core/Asset.h"
#include "engine/events/Delegate.h"
#include "engine/events/SceneEvent.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameCore {

/// A shared list asset of things that exist right now, without duplicates, announcing additions and
/// removals. Object elements are kept as weak handles.
///
/// `ForEach`, `Find`, `FindAll`, `Select` and `Clear` are walks. A `ForEach` never starts inside another
/// walk; the others may run inside one (from a `ForEach` action), and a `Remove` is deferred until the
/// outermost walk ends (then performed in request order, each announced once). `Add` is never deferred;
/// an element added during a walk is visited by it, as the walk goes over the live list.
template <class T>
class RuntimeSet : public Engine::Asset {
public:
    using Stored = StoredValue<T>;

    /// Appends `item` unless already contained, then raises `OnAddComplete`.
    void Add(T item) {
        if (Contains(item)) return;
        items.push_back(Stored(item));
        OnAddComplete().Invoke(item);
    }
    /// Removes `item` when contained and raises `OnRemoveComplete`, or defers that during a walk.
    void Remove(T item) { RemoveStored(Stored(item)); }
    [[nodiscard]] bool Contains(T item) const {
        return std::find(items.begin(), items.end(), Stored(item)) != items.end();
    }
    [[nodiscard]] int Count() const { return static_cast<int>(items.size()); }
    [[nodiscard]] bool IsEmpty() const { return items.empty(); }
    [[nodiscard]] T operator[](int index) const {
        return LoadStored<T>(items.at(static_cast<size_t>(index)));
    }
    /// A copy of the contents.
    [[nodiscard]] std::vector<T> ToArray() const {
        std::vector<T> copy;
        for (const Stored& item : items)
            copy.push_back(LoadStored<T>(item));
        return copy;
    }
    /// The live list itself.
    [[nodiscard]] std::vector<Stored>& ToList() { return items; }

    /// A uniformly random element; the default value (after logging an error) when empty.
    [[nodiscard]] virtual T GetRandom() {
        if (items.empty()) {
            Engine::Log::Error("RuntimeSet.GetRandom: the set is empty.", this);
            return T{};
        }
        return LoadStored<T>(items[static_cast<size_t>(Engine::Random::Range(0, Count()))]);
    }
    /// The next draw of the set's bag (every element once per cycle, no immediate repeat); the default
    /// value (after logging an error) when empty. The bag is made from the list of the first draw and
    /// follows its in-place changes; once `CopyFrom` or `Clear` replace the list, it keeps drawing from
    /// the contents the list had then.
    [[nodiscard]] T GetRandomUnique() {
        if (!_randomStack) _randomStack = std::make_unique<RandomStack<Stored>>(items);
        const std::optional<Stored> drawn = _randomStack->Get();
        return drawn ? LoadStored<T>(*drawn) : T{};
    }

    /// Calls `action` for each element in list order, as a walk; nothing when a walk is running.
    void ForEach(const std::function<void(T)>& action) {
        if (!action || startIterrate || items.empty()) return;
        Walk([&] {
            for (size_t i = 0; i < items.size(); ++i)
                action(LoadStored<T>(items[i]));
        });
    }
    /// Every element matching `match`, in list order, as a walk.
    [[nodiscard]] std::vector<T> FindAll(const std::function<bool(T)>& match) {
        std::vector<T> found;
        Walk([&] {
            for (size_t i = 0; i < items.size(); ++i)
                if (match(LoadStored<T>(items[i]))) found.push_back(LoadStored<T>(items[i]));
        });
        return found;
    }
    /// The first element matching `match`, or the default value, as a walk.
    [[nodiscard]] T Find(const std::function<bool(T)>& match) {
        std::optional<T> found;
        Walk([&] {
            for (size_t i = 0; i < items.size() && !found; ++i)
                if (match(LoadStored<T>(items[i]))) found = LoadStored<T>(items[i]);
        });
        return found ? *found : T{};
    }
    [[nodiscard]] bool Exists(const std::function<bool(T)>& match) const {
        return std::any_of(items.begin(), items.end(),
                           [&](const Stored& item) { return match(LoadStored<T>(item)); });
    }
    /// The projection of the contents. The walk ends before the projection runs, so pending removals
    /// happen first; the result is computed at once.
    template <class Selector>
    [[nodiscard]] auto Select(Selector selector) {
        Walk([] {});
        std::vector<decltype(selector(std::declval<T>()))> projected;
        for (const Stored& item : items)
            projected.push_back(selector(LoadStored<T>(item)));
        return projected;
    }
    /// Removes every element, announcing each in list order. Inside another walk the removals wait for
    /// the outermost walk to end, like any other removal.
    void Clear() {
        DetachRandomStack();
        const bool outermost = walkDepth_ == 0;
        Walk([&] {
            for (const Stored& item : items)
                RemoveStored(item);
        });
        if (outermost) items.clear();
    }
    /// Replaces the contents with a copy of `collection`: duplicates stay and nothing is announced.
    void CopyFrom(const std::vector<T>& collection) {
        DetachRandomStack();
        items.clear();
        for (const T& item : collection)
            items.push_back(Stored(item));
    }

    /// Runs when the outermost walk ends.
    Engine::Delegate<void()> _onItterrateComplete;

    [[nodiscard]] virtual Engine::SceneEvent<T>& OnAddComplete() = 0;
    [[nodiscard]] virtual Engine::SceneEvent<T>& OnRemoveComplete() = 0;

    std::vector<Stored> itemsFromRemove;
    bool startIterrate = false;
    std::vector<Stored> items;

protected:
    template <class S>
    static void DescribeSet(Engine::TypeBuilder<S>& t) {
        t.template Base<Engine::Asset>();
        ENGINE_FIELD(t, items);
        ENGINE_FIELD(t, onAddComplete);
        ENGINE_FIELD(t, onRemoveComplete);
        t.Operation("Clear", &RuntimeSet::Clear);
        t.Operation("Log", &RuntimeSet::Log);
        t.template Operation<T>("Add", &RuntimeSet::Add);
        t.template Operation<T>("Remove", &RuntimeSet::Remove);
    }

public:
    /// Writes the count, the element type and one line per element to the log.
    void Log() {
        std::string text =
            std::to_string(items.size()) + " items " + std::string(ElementTypeName()) + "\n------\n";
        for (const Stored& item : items)
            text += ElementText(LoadStored<T>(item)) + "\n";
        Engine::Log::Info(text, this);
    }

protected:
    [[nodiscard]] virtual std::string_view ElementTypeName() const = 0;
    [[nodiscard]] virtual std::string ElementText(const T& item) const = 0;

private:
    std::unique_ptr<RandomStack<Stored>> _randomStack;
    // The contents the bag keeps drawing from once the set's list was replaced.
    std::unique_ptr<std::vector<Stored>> randomSource_;
    // Walks in progress: a walk run from inside another must not end the outer one.
    int walkDepth_ = 0;

    // Marks a walk, runs `body`, then ends the walk even when `body` throws.
    template <class Body>
    void Walk(Body&& body) {
        ++walkDepth_;
        startIterrate = true;
        struct End {
            RuntimeSet* set;
            ~End() { set->EndWalk(); }
        } end{this};
        body();
    }
    // Compares stored values, so that a destroyed object element can still be removed.
    void RemoveStored(const Stored& item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) return;
        if (startIterrate) {
            itemsFromRemove.push_back(item);
            return;
        }
        std::erase(items, item);
        OnRemoveComplete().Invoke(LoadStored<T>(item));
    }
    void EndWalk() {
        if (--walkDepth_ > 0) return;
        startIterrate = false;
        std::vector<Stored> pending;
        pending.swap(itemsFromRemove);
        for (const Stored& item : pending)
            RemoveStored(item);
        _onItterrateComplete.Invoke();
    }
    // Before the list is replaced: a bag drawing from it keeps its contents of this moment.
    void DetachRandomStack() {
        if (!_randomStack || _randomStack->StarCollection != &items) return;
        randomSource_ = std::make_unique<std::vector<Stored>>(items);
        _randomStack->StarCollection = randomSource_.get();
    }
};

} // namespace GameCore
