#pragma once

#include <stdexcept>
#include <string>

namespace bd::test {

// What a test helper hands back by reference, or a failure that says what was missing: the
// exception ends the test, and GoogleTest reports it with its message, instead of the test
// dereferencing a null pointer.
template <typename T>
T& Require(T* p, const std::string& what) {
    if (!p) throw std::runtime_error(what);
    return *p;
}

}  // namespace bd::test
