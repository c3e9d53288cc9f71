#include "platform/headless/ScriptArgs.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bd::script {

void Fail(const std::string& what) { throw std::runtime_error(what); }

double ParseNumber(const std::string& s, const char* what) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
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

}  // namespace bd::script
