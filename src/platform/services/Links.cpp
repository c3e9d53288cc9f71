/*
 * Starts one child process per accepted address and keeps its pid in a list until the child has
 * been collected. Each Open first sweeps that list, so finished openers do not pile up as zombies
 * between calls.
 */
#include "platform/services/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace bd {

Links::~Links() { Reap(); }

bool Links::Acceptable(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    // Compared as unsigned char, so that UTF-8 bytes from 0x80 up are not taken for negative
    // values below 0x20.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool Links::Open(const std::string& url) {
    opened_.push_back(url);
    Reap();
    if (!Acceptable(url)) {
        refused_.push_back(url);
        std::fprintf(stderr, "links: refusing to open a malformed address\n");
        return false;
    }
    if (!launch) return true;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads nothing from us.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // A missing program fails at each call; the flag keeps the message to one per Links
        // object.
        if (!spawnFailureReported_) {
            spawnFailureReported_ = true;
            std::fprintf(stderr, "links: cannot start xdg-open (%s); addresses are not opened\n",
                         std::strerror(rc));
        }
        return true;  // the address was fine; only the opener is missing
    }
    children_.push_back(pid);
    return true;
}

std::size_t Links::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // 0 means still running. ECHILD means there is no such child left to wait for, so the pid
        // is dropped too instead of staying in the list for good.
        return r == pid || (r < 0 && errno == ECHILD);
    });
    return children_.size();
}

}  // namespace bd
