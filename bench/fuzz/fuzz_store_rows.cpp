// Fuzz target: the progress store's row loading. An input starting with 'D' is a whole database
// image; any other input is decoded into rows of table kv whose columns take any SQLite type
// (NULL, integers, reals, text and blobs of any bytes). Whatever the rows, loading returns, and
// every well-formed integer, float and text row reads back as SQLite keeps it.

#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/StoreCache.h"
#include "platform/store/StoreFile.h"

namespace {

// Reads the fuzzer's bytes front to back; past the end everything reads as zero.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T>
    T Raw() {
        // Copying through a byte array lets any bit pattern through, NaN and infinity included,
        // with no alignment needs. With two bytes left, an int64 gets those two and six zeros.
        T v{};
        std::uint8_t bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = Byte();
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    std::string Bytes(std::size_t most) {
        // The length runs from 0 to most inclusive: with most = 24, a byte of 30 gives 30 % 25 =
        // 5. The string is shorter when the input ends first.
        std::size_t n = Byte() % (most + 1);
        std::string s;
        for (std::size_t i = 0; i < n && More(); ++i) s.push_back(static_cast<char>(Byte()));
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

using Column = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<char>>;

Column ReadColumn(Reader& r) {
    switch (r.Byte() % 6) {
        case 0:
            return std::monostate{};
        case 1:
            return static_cast<std::int64_t>(r.Byte() % 4);  // the kinds and their neighbours
        case 2:
            return r.Raw<std::int64_t>();
        case 3:
            return r.Raw<double>();
        case 4:
            return r.Bytes(24);
        default: {
            std::string b = r.Bytes(24);
            return std::vector<char>(b.begin(), b.end());
        }
    }
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the column may be destroyed before the
// statement runs.
void Bind(sqlite3_stmt* st, int i, const Column& c) {
    if (const auto* v = std::get_if<std::int64_t>(&c))
        sqlite3_bind_int64(st, i, *v);
    else if (const auto* d = std::get_if<double>(&c))
        sqlite3_bind_double(st, i, *d);
    else if (const auto* t = std::get_if<std::string>(&c))
        sqlite3_bind_text64(st, i, t->data(), t->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (const auto* b = std::get_if<std::vector<char>>(&c))
        sqlite3_bind_blob64(st, i, b->data(), b->size(), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, i);
}

void LoadImage(sqlite3* db, const std::uint8_t* data, std::size_t size) {
    // The buffer must come from SQLite's own allocator, because FREEONCLOSE hands it over for
    // SQLite to free, even when deserialising fails. An input of just 'D' has size 0 here, for
    // which sqlite3_malloc64 returns null, so it ends at the next line.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(size));
    if (!image) return;
    std::memcpy(image, data, size);
    if (sqlite3_deserialize(
            db, "main", image, static_cast<sqlite3_int64>(size), static_cast<sqlite3_int64>(size),
            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        return;
    bd::StoreCache cache;
    std::string why;
    // The result is not checked, since a damaged image may be refused; whatever keys did load are
    // then read as all three types.
    bd::StoreFile::LoadRows(db, cache, why);
    for (const std::string& key : cache.Keys()) {
        cache.ReadInt(key, 0);
        cache.ReadFloat(key, 0.f);
        cache.ReadText(key, "");
    }
}

// Writes rows, reads them back with plain SQL to work out what is expected, then loads them
// through StoreFile and compares. The expectation comes from the table, not from the bound values,
// because column affinity can change them: the text "12" bound to ival is kept as the integer 12.
void LoadRows(sqlite3* db, Reader& r) {
    sqlite3_exec(db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "ival INTEGER, fval REAL, tval TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES(?1, ?2, ?3, ?4, ?5)", -1, &insert,
                       nullptr);
    for (int row = 0; row < 64 && r.More(); ++row) {
        const bool textKey = r.Byte() % 4 != 0;
        Column key = textKey ? Column(r.Bytes(16)) : ReadColumn(r);
        // Each initialiser finishes before the next begins, so the four columns take their bytes
        // in the order written. As arguments of one call their order would be up to the compiler,
        // and the same input could give different rows.
        Column kind = ReadColumn(r), ival = ReadColumn(r), fval = ReadColumn(r),
               tval = ReadColumn(r);
        Bind(insert, 1, key);
        Bind(insert, 2, kind);
        Bind(insert, 3, ival);
        Bind(insert, 4, fval);
        Bind(insert, 5, tval);
        sqlite3_step(insert);  // a row a constraint refuses is simply not there
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);

    // What each well-formed row, as SQLite keeps it, must read back as: a text key, an integer
    // kind, and a value of the kind's own type that the kind can hold.
    std::map<std::string, std::variant<std::monostate, std::int32_t, float, std::string>> expected;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, tval FROM kv", -1, &rows, nullptr);
    // Takes the pointer before the length, the order SQLite advises, and copies by length so that
    // zero bytes survive; an empty value may come with a null pointer.
    auto text = [&](int column) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(rows, column));
        return std::string(p ? p : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(rows, column)));
    };
    while (sqlite3_step(rows) == SQLITE_ROW) {
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT ||
            sqlite3_column_type(rows, 1) != SQLITE_INTEGER)
            continue;
        const std::string k = text(0);
        const sqlite3_int64 kd = sqlite3_column_int64(rows, 1);
        const sqlite3_int64 i = sqlite3_column_int64(rows, 2);
        const double f = sqlite3_column_double(rows, 3);
        // Values outside these limits get no expectation: 2147483648 with kind 0 is skipped. The
        // 3.0e38 bound stays under the largest float, so the cast cannot overflow.
        if (kd == 0 && sqlite3_column_type(rows, 2) == SQLITE_INTEGER && i >= INT32_MIN &&
            i <= INT32_MAX)
            expected[k] = static_cast<std::int32_t>(i);
        else if (kd == 1 && sqlite3_column_type(rows, 3) == SQLITE_FLOAT && std::isfinite(f) &&
                 std::fabs(f) <= 3.0e38)
            expected[k] = static_cast<float>(f);
        else if (kd == 2 && sqlite3_column_type(rows, 4) == SQLITE_TEXT)
            expected[k] = text(4);
    }
    sqlite3_finalize(rows);

    bd::StoreCache cache;
    std::string why;
    if (bd::StoreFile::LoadRows(db, cache, why) != SQLITE_OK) std::abort();
    for (const auto& [key, want] : expected) {
        if (const auto* i = std::get_if<std::int32_t>(&want)) {
            // The fallback differs from the wanted value in its lowest bit (7 gives 6), so a
            // missing key cannot pass.
            if (cache.ReadInt(key, *i ^ 1) != *i) std::abort();
        } else if (const auto* f = std::get_if<float>(&want)) {
            float got = cache.ReadFloat(key, 0.f);
            // Compares bits, so 0.0 and -0.0 count as different, which == would not tell apart.
            if (std::memcmp(&got, f, sizeof got) != 0) std::abort();
        } else if (const auto* t = std::get_if<std::string>(&want)) {
            if (cache.ReadText(key, "-") != *t) std::abort();
        }
    }
    for (const std::string& key : cache.Keys()) {
        cache.ReadInt(key, 0);
        cache.ReadFloat(key, 0.f);
        cache.ReadText(key, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) std::abort();
    // Giving 'D' to images costs the rows nothing: their first byte counts only modulo 4, and 68 %
    // 4 = 0 is also reached by 64.
    if (size > 0 && data[0] == 'D') {
        LoadImage(db, data + 1, size - 1);
    } else {
        Reader r(data, size);
        LoadRows(db, r);
    }
    // The row path has finalised both its statements by now; with one still open, sqlite3_close
    // would refuse and leave the database allocated.
    sqlite3_close(db);
    return 0;
}
