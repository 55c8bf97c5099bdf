#include "tools/replay/script.h"

namespace replay {

Script::Script(std::istream &in) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        lines_.push_back(line);
    }
}

std::string Script::Take() {
    std::string line = lines_.front();
    lines_.pop_front();
    return line;
}

std::string Script::Verb(const std::string &line) { return line.substr(0, line.find(' ')); }

}  // namespace replay
