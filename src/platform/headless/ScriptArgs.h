#pragma once

#include <string>

namespace bd::script {

// How every script command fails: the message becomes "line N: <what>".
[[noreturn]] void Fail(const std::string& what);
// A finite number written in full ("bad <what> '<s>'" otherwise).
double ParseNumber(const std::string& s, const char* what);
// A count from 0 up ("bad <what> '<s>'" otherwise).
long ParseCount(const std::string& s, const char* what);
// The text without spaces, tabs and carriage returns at either end.
std::string Trim(const std::string& s);
// The rest of a line after its first `n` words, trimmed, with one pair of enclosing quotes
// taken off: the free text a command ends with.
std::string RestAfter(const std::string& line, std::size_t n);

}  // namespace bd::script
