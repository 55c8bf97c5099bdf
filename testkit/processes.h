#pragma once
// The processes a program has started, as /proc shows them: to check that
// a stopped child is gone, not left running or as a zombie.
#include <sys/types.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zyk::testing {

struct ProcessEntry {
    pid_t pid = 0;
    std::string name;  // the command name, as /proc/<pid>/stat gives it
    char state = '?';  // 'Z' for a zombie
};

inline std::vector<ProcessEntry> ChildrenOf(pid_t parent) {
    std::vector<ProcessEntry> found;
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string dir = entry.path().filename().string();
        if (dir.empty() || !std::isdigit(static_cast<unsigned char>(dir[0]))) continue;
        std::ifstream in(entry.path() / "stat");
        std::string text;
        if (!std::getline(in, text)) continue;  // ended meanwhile
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const size_t open = text.find('('), close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::istringstream rest(text.substr(close + 1));
        ProcessEntry e;
        long ppid = 0;
        rest >> e.state >> ppid;
        if (ppid != parent) continue;
        e.pid = static_cast<pid_t>(std::stol(dir));
        e.name = text.substr(open + 1, close - open - 1);
        found.push_back(e);
    }
    return found;
}

inline bool ProcessExists(pid_t pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

// Exists and is no zombie. For a process whose parent has ended: its reaping
// is up to whoever adopted it.
inline bool ProcessRunning(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) return false;
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// Polls until done() holds or the time is up; true when it held.
inline bool WaitFor(const std::function<bool()> &done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace zyk::testing
