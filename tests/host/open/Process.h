#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

namespace qlm::test {

/// A command line, run by the shell beside the test. It is ended if it is still running when this dies.
class Process {
public:
    /// Signals reach the command itself if the line starts it with `exec`.
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the next line of its standard output or error; empty once both are closed.
    std::string readLine();
    /// Waits for all that it has yet to write there.
    std::string readToEnd();
    void signal(int number) const;
    /// Waits for its end and returns the exit status, or -1 if a signal ended it.
    int wait();

private:
    std::string readUpTo(int end);

    pid_t mPid = 0;
    std::FILE* mOutput = nullptr;
};

} // namespace qlm::test
