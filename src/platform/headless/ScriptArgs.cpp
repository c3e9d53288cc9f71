/*
 * Argument helpers shared by the script commands. The number parsers return a value only if the
 * whole string was used, and otherwise throw through Fail, so callers have no result to check.
 */
#include "platform/headless/ScriptArgs.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bd::script {

void Fail(const std::string& what) { throw std::runtime_error(what); }

double ParseNumber(const std::string& s, const char* what) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing stops at the first unusable character, so the end test refuses "12x"; "inf" and
    // "nan" do parse and need the finite test.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
        Fail(std::string("bad ") + what + " '" + s + "'");
    return v;
}

long ParseCount(const std::string& s, const char* what) {
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0)
        Fail(std::string("bad ") + what + " '" + s + "'");
    return v;
}

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string RestAfter(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    // Each pass moves past one word: for `say to "a b"` and n = 2 the result is a b.
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    std::string rest = Trim(line.substr(pos));
    // The size test keeps a lone quote from counting as both ends.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

}  // namespace bd::script
