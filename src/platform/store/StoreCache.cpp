/*
 * Holds typed values by key and tracks which of them still have to be saved. values_ owns the
 * entries, dirty_ points at the changed ones, and erasePending_ records that everything stored
 * before them must go. TakePending copies this state out and clears it, Repend restores it after a
 * failed save, and Load puts stored values underneath the pending ones. An entry is listed in
 * dirty_ exactly while its dirty flag is set, so a dirty entry must not be removed without
 * clearing dirty_ too.
 */
#include "platform/store/StoreCache.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace bd {
namespace {

// Floats by their bits; every other kind by value.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// For two floats the overload above is preferred, so a NaN with the same bits counts as unchanged,
// while 0.0 and -0.0 count as different.
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}

}  // namespace

std::int32_t StoreCache::ReadInt(std::string_view key, std::int32_t def) const {
    const Value* found = Find(key);
    // No conversion between kinds: a key that holds a float or text reads as `def` here.
    const auto* v = found ? std::get_if<std::int32_t>(found) : nullptr;
    return v ? *v : def;
}

float StoreCache::ReadFloat(std::string_view key, float def) const {
    const Value* found = Find(key);
    const auto* v = found ? std::get_if<float>(found) : nullptr;
    return v ? *v : def;
}

std::string StoreCache::ReadText(std::string_view key, std::string_view def) const {
    const Value* found = Find(key);
    const auto* v = found ? std::get_if<std::string>(found) : nullptr;
    return v ? *v : std::string(def);
}

void StoreCache::MarkDirty(Node& entry) {
    // The flag keeps an entry from being listed twice, however often it is written before a save.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

template <class T>
bool StoreCache::WriteKind(std::string_view key, T&& v) {
    using Kind = std::decay_t<T>;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_
                 .emplace(std::string(key),
                          Entry{Value(std::in_place_type<Kind>, std::forward<T>(v))})
                 .first;
    } else if (auto* cur = std::get_if<Kind>(&it->second.value)) {
        // An unchanged value needs no write unless a pending EraseAll would drop it (it cannot:
        // EraseAll empties the map, so a present key was written after it and is pending).
        if (Same(*cur, v)) return false;
        *cur = std::forward<T>(v);
    } else {
        it->second.value.template emplace<Kind>(std::forward<T>(v));  // another kind
    }
    MarkDirty(*it);
    return true;
}

bool StoreCache::Write(std::string_view key, Value v) {
    return std::visit([&](auto& x) { return WriteKind(key, std::move(x)); }, v);
}
bool StoreCache::Write(std::string_view key, std::int32_t v) { return WriteKind(key, v); }
bool StoreCache::Write(std::string_view key, float v) { return WriteKind(key, v); }

// Both containers are emptied together because dirty_ points into values_. Writes made afterwards
// are pending on top of the erase.
void StoreCache::EraseAll() {
    values_.clear();
    dirty_.clear();
    erasePending_ = true;
}

std::vector<std::string> StoreCache::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& kv : values_) keys.push_back(kv.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

const StoreCache::Value* StoreCache::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

void StoreCache::ClearPending() {
    for (Node* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    erasePending_ = false;
}

void StoreCache::TakePending(Changes& out) {
    out.erase = erasePending_;
    out.values.clear();
    out.values.reserve(dirty_.size());
    // Copied, not moved, since the game goes on reading these values during the save.
    for (Node* entry : dirty_) out.values.emplace_back(entry->first, entry->second.value);
    ClearPending();
}

// Marks keys, but does not restore the failed values: if 5 failed to save and 7 was written
// meanwhile, 7 is saved next. A key that has since been erased is skipped.
void StoreCache::Repend(const Changes& failed) {
    if (failed.erase) {
        MarkAllPending();
        return;
    }
    for (const auto& change : failed.values) {
        auto it = values_.find(change.first);
        if (it != values_.end()) MarkDirty(*it);
    }
}

void StoreCache::MarkAllPending() {
    for (auto& kv : values_) MarkDirty(kv);
    // With the erase set as well, the next save replaces the whole stored content, not just the
    // listed keys.
    erasePending_ = true;
}

void StoreCache::Load(Map loaded) {
    // Only clean entries go, so the pointers in dirty_ stay valid. With a=1 pending and b=2 clean,
    // loading a=9 and c=3 leaves a=1 and c=3.
    std::erase_if(values_, [](const auto& kv) { return !kv.second.dirty; });
    // The pending erase will remove the stored values, so they must not reappear in memory.
    if (erasePending_) return;
    for (auto& [k, v] : loaded) {
        auto it = values_.find(k);
        if (it == values_.end())
            values_.emplace(k, Entry{std::move(v)});
        else if (!it->second.dirty)
            it->second.value = std::move(v);
    }
}

}  // namespace bd
