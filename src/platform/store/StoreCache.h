#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace bd {

// The progress store's values in memory, and which of them changed since the last commit.
// Reads and writes cost no I/O; StoreFile writes the pending changes out.
class StoreCache {
  public:
    StoreCache() = default;
    // The pending list points into this object's own map, so a copy would point at the original.
    StoreCache(const StoreCache&) = delete;
    StoreCache& operator=(const StoreCache&) = delete;

    using Value = std::variant<std::int32_t, float, std::string>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    // What a file gives to Load.
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;
    // A commit's worth of changes, copied out of the cache: the table emptied first when
    // `erase`, then each key written with its value.
    struct Changes {
        bool erase = false;
        std::vector<std::pair<std::string, Value>> values;
        std::size_t Count() const { return values.size() + (erase ? 1 : 0); }
    };

    // A value of another kind than asked for reads as the default.
    std::int32_t ReadInt(std::string_view key, std::int32_t def) const;
    float ReadFloat(std::string_view key, float def) const;
    std::string ReadText(std::string_view key, std::string_view def) const;

    // Stores the value; true when it changed anything (the key is pending then). Floats compare
    // by their bits, so NaN equals itself and 0 differs from -0.
    bool Write(std::string_view key, Value v);
    // The same for one kind: a key that holds that kind already is changed in place, with no
    // value made and moved on the way (the common write).
    bool Write(std::string_view key, std::int32_t v);
    bool Write(std::string_view key, float v);
    // Removes every key; the removal is pending until the next commit.
    void EraseAll();

    // Keys written or erased since the last commit (a pending EraseAll counts one).
    std::size_t PendingCount() const { return dirty_.size() + (erasePending_ ? 1 : 0); }
    std::vector<std::string> Keys() const;  // sorted

    const Value* Find(std::string_view key) const;
    // Copies the pending changes into `out` (reusing its room) and clears them: what a commit
    // hands to the writer.
    void TakePending(Changes& out);
    // Makes the changes of a commit that failed pending again. Each key still here waits with
    // its value now (a key written again meanwhile keeps its newer value); a failed erase makes
    // everything in memory pending on top of an emptied table, since every value here was
    // written after it.
    void Repend(const Changes& failed);
    // Everything in memory becomes pending, on top of an emptied table (a new file).
    void MarkAllPending();

    // Values read from the file replace what an earlier load gave; pending writes win, and a
    // pending EraseAll keeps the file's values out.
    void Load(Map loaded);

  private:
    // A value and whether it waits for the commit: a write finds both with one look-up.
    struct Entry {
        Value value;
        bool dirty = false;
    };
    using Entries = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;
    using Node = Entries::value_type;

    void MarkDirty(Node& entry);
    // Every write: a key that holds a value of this kind already has it changed in place.
    template <class T>
    bool WriteKind(std::string_view key, T&& v);
    void ClearPending();

    Entries values_;
    // The dirty entries, in the order first written. A map's entries stay where they are until
    // erased, and only clean ones are erased (Load), or all at once (EraseAll).
    std::vector<Node*> dirty_;
    bool erasePending_ = false;
};

}  // namespace bd
