#pragma once
// The replay script: the user's actions and the answers to the dialogs.
#include <deque>
#include <istream>
#include <optional>
#include <string>

namespace replay {

class Script {
public:
    explicit Script(std::istream &in);

    bool Empty() const { return lines_.empty(); }
    const std::string &Peek() const { return lines_.front(); }
    std::string Take();
    // The verb of a line: its text up to the first blank.
    static std::string Verb(const std::string &line);

private:
    std::deque<std::string> lines_;
};

}  // namespace replay
