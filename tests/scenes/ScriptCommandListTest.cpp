/*
 * Compares two lists of script command forms, the usages held by the runner's command table and
 * the script block of the README, and fails for a form that is in one but not the other. Both
 * sides are cut by the same splitter into sets of strings, so order and repeats do not matter but
 * spelling must match exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/ScriptRunner.h"
#include "scenes/GameScenes.h"

namespace bd {
namespace {

// Splits at every occurrence of any of the separators.
std::vector<std::string> SplitForms(const std::string& text) {
    std::vector<std::string> forms;
    std::size_t start = 0;
    while (true) {
        std::size_t semi = text.find(" ; ", start), bar = text.find(" | ", start);
        // A missing separator gives npos, the largest size_t, so the minimum is the nearer one
        // present, and npos only when neither is left.
        std::size_t at = std::min(semi, bar);
        forms.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        // Both separators are three characters long: "a | b ; c" gives "a", "b" and "c".
        start = at + 3;
    }
    return forms;
}

// The command forms the README's script block lists: each line that starts a command holds
// its forms up to the first run of two spaces, joined by " | " or " ; ".
std::set<std::string> ReadmeForms() {
    std::ifstream in(std::string(BAYDRIVE_SOURCE_DIR) + "/README.md");
    std::string line;
    bool section = false, block = false;
    std::set<std::string> forms;
    while (std::getline(in, line)) {
        // Every second-level heading sets the flag anew, so the next one ends the section.
        if (line.rfind("## ", 0) == 0) section = line == "## Automation scripts";
        if (!section) continue;
        if (line == "```") {
            // The first bare fence in the section opens the block and the second ends the reading.
            if (block) break;
            block = true;
            continue;
        }
        if (!block || line.empty() || line[0] == ' ') continue;
        for (auto& f : SplitForms(line.substr(0, line.find("  ")))) forms.insert(f);
    }
    return forms;
}

TEST(ScriptCommandList, ReadmeListsEveryCommandOfTheTableAsItsUsageSays) {
    Engine engine;
    std::ostringstream out;
    ScriptRunner runner(engine, out);
    // The game's own commands are added before the table is read; otherwise their README forms
    // would be reported as having no command.
    for (auto extension : GameScriptExtensions()) extension(runner, engine);

    std::set<std::string> table;
    for (const auto& command : runner.Commands()) {
        for (auto& form : SplitForms(command.usage)) {
            EXPECT_EQ(form.substr(0, form.find(' ')), command.name)
                << "a usage form of '" << command.name << "' starts with another name";
            table.insert(form);
        }
    }
    std::set<std::string> readme = ReadmeForms();
    ASSERT_FALSE(readme.empty()) << "no script command block in README.md";
    for (auto& form : table) EXPECT_TRUE(readme.count(form)) << "README lacks: " << form;
    for (auto& form : readme) EXPECT_TRUE(table.count(form)) << "no command has the form: " << form;
}

}  // namespace
}  // namespace bd
