#pragma once

#include <string>

namespace bd::script {

// How every script command fails: the message becomes "line N: <what>".
[[noreturn]] void Fail(const std::string& what);
// A finite number written in full ("bad <what> '<s>'" otherwise).
double ParseNumber(const std::string& s, const char* what);
// A count from 0 up ("bad <what> '<s>'" otherwise).
long ParseCount(const std::string& s, const char* what);

}  // namespace bd::script
