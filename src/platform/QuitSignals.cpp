#include "platform/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace bd {
namespace {

// What a signal handler may safely touch; written there, read by the main loop.
volatile std::sig_atomic_t caught = 0;

void DefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void OnQuitSignal(int signal) {
    if (caught != 0) {  // asked twice: the player means it
        DefaultAction(signal);
        raise(signal);
        return;
    }
    caught = signal;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking read (a script on standard input) returns, and the run ends.
    action.sa_flags = 0;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
}

int CaughtQuitSignal() { return caught; }

void EndBySignal(int signal) {
    DefaultAction(signal);
    raise(signal);
    _exit(128 + signal);  // only if the default action did not end the process
}

}  // namespace bd
