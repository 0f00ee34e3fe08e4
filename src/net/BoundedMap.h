#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace socketplugin {

/// A map for keys that come off the wire: when it is full, a new key pushes out the oldest one.
/// Iteration runs from the oldest entry to the newest.
template <class Key, class Value>
class BoundedMap {
public:
    explicit BoundedMap(std::size_t capacity) : capacity_(capacity) {}
    BoundedMap(const BoundedMap&) = delete;
    BoundedMap& operator=(const BoundedMap&) = delete;

    /// The value under `key`, made from `arguments` when there is none.
    template <class... Arguments>
    Value& obtain(const Key& key, Arguments&&... arguments) {
        if (Value* known = find(key)) return *known;
        if (entries_.size() == capacity_) erase(entries_.front().first);
        entries_.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    Value* find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    void erase(Key key) {
        if (const auto node = index_.extract(key)) entries_.erase(node.mapped());
    }

    template <class Predicate>
    void eraseIf(Predicate unwanted) {
        entries_.remove_if(
            [&](const auto& entry) { return unwanted(entry.second) && index_.erase(entry.first); });
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    using Entries = std::list<std::pair<const Key, Value>>;

    std::size_t capacity_;
    Entries entries_;
    std::map<Key, typename Entries::iterator> index_;
};

}  // namespace socketplugin
