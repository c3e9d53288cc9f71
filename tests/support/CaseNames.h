#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace bd::test {

// A test name from a case's description: letters and digits kept, anything else becomes one
// underscore ("on the panel beside it" gives "on_the_panel_beside_it").
inline std::string CaseName(std::string_view what) {
    std::string name;
    for (unsigned char c : what) {
        if (std::isalnum(c))
            name.push_back(static_cast<char>(c));
        else if (!name.empty() && name.back() != '_')
            name.push_back('_');
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "unnamed" : name;
}

// Names the cases of a parameterised test by their `what`.
struct NameFromWhat {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.what);
    }
};

}  // namespace bd::test
