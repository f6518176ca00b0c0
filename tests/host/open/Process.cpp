/*
 * Runs a shell command in a forked child whose standard output and error share one pipe. The
 * parent reads that pipe as text, sends signals to the child and collects its exit status. A child
 * that wait() has not yet reaped is terminated and reaped by the destructor.
 */
#include "tests/host/open/Process.h"

#include "platform/system/Assert.h"

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qlm::test {

Process::Process(const std::string& command) {
    std::array<int, 2> ends{};
    QLM_ASSERT(pipe2(ends.data(), O_CLOEXEC) == 0);
    mPid = fork();
    QLM_ASSERT(mPid >= 0);
    if (mPid == 0) {
        // A test that crashes or runs out of time leaves nothing behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(1);
    }
    // While the parent holds a write end, the pipe never reports end of file and readToEnd() would
    // hang.
    close(ends[1]);
    mOutput = fdopen(ends[0], "r");
}

Process::~Process() {
    if (mPid != 0) {
        signal(SIGTERM);
        wait();
    }
    std::fclose(mOutput);
}

std::string Process::readLine() {
    return readUpTo('\n');
}

std::string Process::readToEnd() {
    return readUpTo(EOF);
}

std::string Process::readUpTo(int end) {
    std::string text;
    for (int byte = std::fgetc(mOutput); byte != EOF && byte != end; byte = std::fgetc(mOutput))
        text += static_cast<char>(byte);
    return text;
}

void Process::signal(int number) const {
    QLM_ASSERT(mPid != 0);
    kill(mPid, number);
}

int Process::wait() {
    int status = 0;
    // Clearing mPid keeps the destructor from signalling or waiting for a child already reaped.
    waitpid(std::exchange(mPid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace qlm::test
