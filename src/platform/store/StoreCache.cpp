#include "platform/store/StoreCache.h"

#include <algorithm>
#include <cstring>

namespace bd {
namespace {

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::int32_t StoreCache::ReadInt(std::string_view key, std::int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : def;
}

float StoreCache::ReadFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string StoreCache::ReadText(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool StoreCache::Write(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else {
        Value& cur = it->second;
        bool same =
            cur.index() == v.index() && (std::holds_alternative<float>(cur)
                                             ? SameFloat(std::get<float>(cur), std::get<float>(v))
                                             : cur == v);
        // An unchanged value needs no write unless a pending EraseAll would drop it (it cannot:
        // EraseAll empties the map, so a present key was written after it and is pending).
        if (same) return false;
        cur = std::move(v);
    }
    if (!dirty_.contains(key)) dirty_.emplace(key);
    return true;
}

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
    return it == values_.end() ? nullptr : &it->second;
}

void StoreCache::ClearPending() {
    dirty_.clear();
    erasePending_ = false;
}

void StoreCache::MarkAllPending() {
    for (const auto& kv : values_) dirty_.insert(kv.first);
    erasePending_ = true;
}

void StoreCache::Load(Map loaded) {
    std::erase_if(values_, [&](const auto& kv) { return !dirty_.contains(kv.first); });
    if (erasePending_) return;
    for (auto& [k, v] : loaded)
        if (!dirty_.contains(k)) values_.insert_or_assign(k, std::move(v));
}

}  // namespace bd
