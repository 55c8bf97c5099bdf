#include "tools/replay/commands.h"

#include <map>
#include <sstream>
#include <vector>

#include "tools/replay/script.h"

namespace replay {

namespace {

// Function-local, so that registrations from any file's start-up find them.
std::map<std::pair<Where, std::string>, std::vector<Command>> &commands() {
    static std::map<std::pair<Where, std::string>, std::vector<Command>> table;
    return table;
}

std::vector<DumpKeys> &dumpKeys() {
    static std::vector<DumpKeys> keys;
    return keys;
}

}  // namespace

void AddCommand(Where where, const std::string &verb, Command run) {
    commands()[{where, verb}].push_back(std::move(run));
}

bool RunCommand(Where where, Session &session, const std::string &line) {
    const std::string verb = Script::Verb(line);
    const auto found = commands().find({where, verb});
    if (found == commands().end()) return false;
    const std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
    for (const Command &run : found->second)
        if (run(session, arg)) return true;
    return false;
}

void AddDumpKeys(DumpKeys keys) { dumpKeys().push_back(std::move(keys)); }

void WriteDumpKeys(const Session &session, QJsonObject &dump) {
    for (const DumpKeys &keys : dumpKeys()) keys(session, dump);
}

bool TwoNumbers(const std::string &arg, int &a, int &b) {
    std::istringstream in(arg);
    std::string rest;
    return (in >> a >> b) && !(in >> rest);
}

}  // namespace replay
