#pragma once

namespace bd {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP end the game the way closing its window does: the
// engine's quitRequested() turns true, the front-end ends its loop and commits every pending
// write, and the process then ends by the same signal, so whoever started it sees the usual
// status. A second such signal before that ends the process at once.
void CatchQuitSignals();

// The quit signal caught so far, or 0.
int CaughtQuitSignal();

// Ends the process by `signal`, with the signal's default action.
[[noreturn]] void EndBySignal(int signal);

}  // namespace bd
