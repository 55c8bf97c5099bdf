#pragma once
// A program run as a child process that can be stopped at any moment: the
// input goes to its standard input, its output and error text come back.
// No shell: the arguments reach the program as they are. Whatever way the
// call ends, the child is gone and reaped when it returns; should this
// process end first (quit, crash, kill), the child is killed with it.
#include <functional>
#include <string>
#include <vector>

namespace zyk::graph {

struct ChildRun {
    bool started = false;  // false: the program could not be started (see failure)
    bool stopped = false;  // the stop check asked for it; the child was killed
    int exitCode = -1;     // when it exited on its own
    int signal = 0;        // when a signal ended it
    std::string out;
    std::string err;
    std::string failure;  // why it could not be started or talked to, in German
    bool succeeded() const { return started && !stopped && signal == 0 && exitCode == 0 && failure.empty(); }
};

// Runs argv[0] (looked up in PATH) with argv. stop is asked about every
// 50 ms, and before the start; true kills the child at once.
ChildRun RunChild(const std::vector<std::string> &argv, const std::string &input,
                  const std::function<bool()> &stop = {});

}  // namespace zyk::graph
