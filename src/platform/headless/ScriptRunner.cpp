/*
 * Reads a script line by line, turns each line into a command call and reports the first failure
 * with its line number. Run reads with a length cap and hands each line to RunLine, which cuts the
 * comment, splits the words and looks the command up. Commands come back into the runner to print,
 * run frames or, through Query, run another line whose output is captured. Failures travel as
 * exceptions up to Run, which turns them into its error text.
 */
#include "platform/headless/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/headless/ScriptArgs.h"
#include "platform/headless/ScriptCommands.h"

namespace bd {

using script::Fail;

// A quote opens a quoted word just at the start of a word: `"a b" c` gives two words, while `a"b
// c` splits at the space and keeps its quote. An empty pair of quotes gives an empty word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            auto close = line.find('"', i + 1);
            if (close == std::string::npos) Fail("unclosed quote");
            w = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            auto end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            w = line.substr(i, end - i);
            i = end;
        }
        words.push_back(std::move(w));
    }
    return words;
}

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
    // Starts at the log's present end, so the first `log` leaves out lines written before the
    // runner existed.
    logCursor_ = engine_.log.Sequence();
    AddBuiltinCommands(*this, engine_);
}

void ScriptRunner::AddCommand(const std::string& name, const std::string& usage,
                              std::size_t minArgs, Command command) {
    Entry entry{name, usage, minArgs, std::move(command)};
    // For a known name emplace changes nothing and returns the old index, so the replacement keeps
    // its place in the order.
    auto [it, added] = byName_.emplace(name, commands_.size());
    if (added)
        commands_.push_back(std::move(entry));
    else
        commands_[it->second] = std::move(entry);
}

void ScriptRunner::Print(const std::string& line) {
    if (capture_) {
        // Captured lines are joined without a final newline, so a one-line answer compares equal
        // to the plain value.
        if (!capture_->empty()) *capture_ += '\n';
        *capture_ += line;
        return;
    }
    out_ << line << '\n';
    out_.flush();
}

void ScriptRunner::RunFrames(long n) {
    for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(frameTime);
}

Scene& ScriptRunner::RequireScene() {
    Scene* s = engine_.activeScene();
    if (!s) Fail("no scene is loaded");
    return *s;
}

std::vector<std::string> ScriptRunner::NewLogLines() {
    return engine_.log.Since(logCursor_, &logCursor_);
}

namespace {

enum class LineRead { Line, TooLong, End, Failed };

// std::getline without its unbounded growth: a line longer than `cap` stops the read.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t cap) {
    line.clear();
    // Reading from the buffer directly lets its exceptions reach Run; the stream's own read
    // functions would catch them and just set a flag.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line; the next call then finds
            // nothing and returns End.
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly `cap` bytes is still accepted.
        if (line.size() == cap) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

bool ScriptRunner::Run(std::istream& script, std::string* error) {
    std::string line;
    int number = 0;
    for (;;) {
        LineRead read = LineRead::End;
        try {
            read = ReadLine(script, line, kMaxLineBytes);
        } catch (const std::exception&) {  // the file's read failed (a folder, an I/O error)
            read = LineRead::Failed;
        }
        if (read == LineRead::Failed) {
            // The line that could not be read has not been counted yet, hence the + 1.
            if (error) *error = "line " + std::to_string(number + 1) + ": cannot read the script";
            return false;
        }
        if (read == LineRead::End) break;
        ++number;
        try {
            if (read == LineRead::TooLong)
                Fail("longer than " + std::to_string(kMaxLineBytes) + " bytes");
            RunLine(line);
        } catch (const std::exception& e) {
            if (error) *error = "line " + std::to_string(number) + ": " + e.what();
            return false;
        }
        if (engine_.quitRequested()) break;
    }
    return true;
}

void ScriptRunner::RunLine(const std::string& raw) {
    std::string line = raw;
    // A # outside quotes starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // The # must start the line or follow a space or tab, so the one in `get Car#1.speed #
        // note` that numbers the component stays.
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.resize(i);
            break;
        }
    }
    auto words = SplitWords(line);
    if (words.empty()) return;
    auto it = byName_.find(words[0]);
    if (it == byName_.end()) Fail("unknown command '" + words[0] + "'");
    // This refers into commands_, so a command must not add commands while it runs: the vector
    // could move its entries.
    const Entry& command = commands_[it->second];
    Args args(words.begin() + 1, words.end());
    if (args.size() < command.minArgs) Fail("usage: " + command.usage);
    command.run(args, line);
}

long ScriptRunner::FrameLimitFor(double seconds, const std::string& asWritten) const {
    if (seconds <= 0) return 2;
    // One second at dt 0.25 and time scale 0.5 gives 1 / 0.125 = 8 frames, returned as 10.
    double frames = std::ceil(seconds / (frameTime * engine_.time.timeScale));
    // Written as a negated <= so that NaN fails too, as does the infinity a time scale of 0 gives,
    // before the cast to long.
    if (!(frames <= static_cast<double>(kMaxFrames)))
        Fail(asWritten + " s of game time is too long for one command (more than " +
             std::to_string(kMaxFrames) + " frames)");
    return static_cast<long>(frames) + 2;
}

std::string ScriptRunner::Query(const std::string& line) {
    if (queryDepth_ >= kMaxQueryDepth)
        Fail("queries nest deeper than " + std::to_string(kMaxQueryDepth));
    std::string captured;
    // The outer buffer is put back on both ways out, so nested queries each fill their own and
    // capture_ does not keep pointing at a dead local.
    std::string* previous = capture_;
    capture_ = &captured;
    ++queryDepth_;
    try {
        RunLine(line);
    } catch (...) {
        --queryDepth_;
        capture_ = previous;
        throw;
    }
    --queryDepth_;
    capture_ = previous;
    return captured;
}

}  // namespace bd
