// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Both ends are close-on-exec, so the spawned program keeps only the copies dup2'd onto its
// standard streams, and the ends the benchmark keeps are not inherited by later children.
std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    return ends;
}

} // namespace

// The program is spawned directly, with no shell and no arguments beyond its own path. The file
// actions run in the child in order: standard input and output become pipe ends or /dev/null, and
// standard error is opened on logPath, created with mode 0644 if absent and appended to.
ChildProcess::ChildProcess(const std::string& program, bool talks, const std::string& logPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::array<int, 2> input{-1, -1};
    std::array<int, 2> output{-1, -1};
    if (talks) {
        input = makePipe();
        output = makePipe();
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    // posix_spawn reports failure through its return value, not errno.
    const int failure = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the child's ends so that, once the child exits, reading fromChild_ sees
    // end of file instead of waiting.
    if (talks) {
        close(input[0]);
        close(output[1]);
        toChild_ = input[1];
        fromChild_ = output[0];
    }
    if (failure != 0) {
        throw std::runtime_error("cannot start " + program);
    }
}

// Closing the pipes first gives a child blocked on its input end of file. After that it sends
// SIGTERM and polls every 10 ms, 200 times, for about two seconds. Only then does it force SIGKILL
// and a blocking wait; either way the child is reaped.
ChildProcess::~ChildProcess() {
    if (toChild_ >= 0) {
        close(toChild_);
        close(fromChild_);
    }
    kill(pid_, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string ChildProcess::procPath(const std::string& leaf) const {
    return "/proc/" + std::to_string(pid_) + "/" + leaf;
}

std::chrono::nanoseconds ChildProcess::cpuTime() const {
    // schedstat counts each thread's time on a core in nanoseconds, user and
    // system together; /proc's tick counts would round to 10 ms.
    std::chrono::nanoseconds total{0};
    // Each entry under task is one thread, and the first field of its schedstat is its time on a
    // core. A thread that has gone before its file is read fails the read and adds nothing.
    for (const auto& thread : std::filesystem::directory_iterator(procPath("task"))) {
        std::ifstream stat(thread.path() / "schedstat");
        long long onCore = 0;
        if (stat >> onCore) {
            total += std::chrono::nanoseconds(onCore);
        }
    }
    return total;
}

// The line reads like "VmHWM:   12345 kB". stol skips the spaces after the six-character prefix
// and stops at the unit, giving 12345.
long ChildProcess::peakResidentKiB() const {
    std::ifstream status(procPath("status"));
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid_));
}

// The reply is read one byte at a time, so nothing past its newline is taken from the pipe. Each
// poll waits only for what is left until `deadline`, so a reply that trickles in still ends there.
// The newline is not returned.
std::string ChildProcess::ask(const std::string& line, TimePoint deadline) {
    const std::string request = line + "\n";
    if (write(toChild_, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        throw std::runtime_error("the program does not take questions");
    }
    std::string reply;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{fromChild_, POLLIN, 0};
        // A deadline already past, a poll timeout and a poll error all count as no answer.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            throw std::runtime_error("the program gave no answer");
        }
        char byte = 0;
        if (read(fromChild_, &byte, 1) != 1) {
            throw std::runtime_error("the program closed its answers");
        }
        if (byte == '\n') {
            return reply;
        }
        reply += byte;
    }
}
