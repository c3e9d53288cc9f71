#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace bd {

// Runs automation scripts against an engine: one command a line, `#` starts a comment.
// Queries print one line each to `out`; the first failing command stops the run.
class ScriptRunner {
  public:
    using Args = std::vector<std::string>;
    // A command gets its words after the command name and the rest of the line after them;
    // it prints through Print and fails by throwing std::runtime_error.
    using Command = std::function<void(const Args& args, const std::string& line)>;

    // One entry of the command table. `usage` lists the command's forms as the README does,
    // " ; " between forms; a line with fewer than `minArgs` words after the name fails with it.
    struct Entry {
        std::string name;
        std::string usage;
        std::size_t minArgs = 0;
        Command run;
    };

    // Registers the built-in commands.
    ScriptRunner(Engine& engine, std::ostream& out);

    // Adds a command, or replaces the one of that name (extensions add the driving commands).
    void AddCommand(const std::string& name, const std::string& usage, std::size_t minArgs,
                    Command command);
    // Every command, in the order they were added.
    const std::vector<Entry>& Commands() const { return commands_; }

    // Bounds that keep any one line small: its length, how deep queries nest inside it
    // (`expect expect ...`), and how many frames one command may run.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    static constexpr int kMaxQueryDepth = 4;
    static constexpr long kMaxFrames = 10'000'000;  // over 46 hours of play at 60 frames a second

    // Returns true when every line ran; otherwise `error` holds "line N: what".
    bool Run(std::istream& script, std::string* error);
    // Runs one line (no comment stripping of the caller needed); throws on failure.
    void RunLine(const std::string& line);
    // Runs one line and returns what it printed instead of printing it.
    std::string Query(const std::string& line);

    void Print(const std::string& line);
    void RunFrames(long n);
    // The most frames `seconds` of game time may take at the current frame time and time
    // scale (with two to spare); fails when that is beyond kMaxFrames. `seconds` is at least 0.
    long FrameLimitFor(double seconds, const std::string& asWritten) const;
    Scene& RequireScene();
    Engine& engine() const { return engine_; }
    // Engine log lines written since the last call.
    std::vector<std::string> NewLogLines();
    double frameTime = 1.0 / 60.0;

  private:
    Engine& engine_;
    std::ostream& out_;
    std::vector<Entry> commands_;
    std::map<std::string, std::size_t> byName_;
    std::uint64_t logCursor_ = 0;
    std::string* capture_ = nullptr;  // set while Query runs its line
    int queryDepth_ = 0;
};

// Splits a line into words; a word in double quotes may hold spaces.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace bd
