// "run-group DEGREE | GENERATOR | ..." runs task 1 with the degree and the
// generator texts as if typed (each text exactly as it stands between the
// " | "); "run-subgroup E1 E2 ..." runs task 3 with these element numbers
// as generators. The questions after the answers take the script's lines.
#include <sstream>
#include <string>
#include <vector>

#include "app/tform1.h"
#include "tools/replay/commands.h"

namespace replay {

namespace {

std::vector<std::string> split(const std::string &text, const std::string &separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

const Registration typed([] {
    AddCommand(Where::Main, "run-group", [](Session &s, const std::string &arg) {
        std::vector<std::string> parts = split(arg, " | ");
        int degree = 0;
        std::istringstream in(parts.front());
        std::string rest;
        if (!(in >> degree) || (in >> rest)) s.badLine("run-group " + arg);
        parts.erase(parts.begin());
        if (parts.size() == 1 && parts.front().empty()) parts.clear();
        s.form.RunGroupWith(degree, parts);
        return true;
    });
    AddCommand(Where::Main, "run-subgroup", [](Session &s, const std::string &arg) {
        std::istringstream in(arg);
        std::vector<int32_t> generators;
        for (int32_t e = 0; in >> e;) generators.push_back(e);
        if (!in.eof() || generators.empty()) s.badLine("run-subgroup " + arg);
        s.form.RunSubgroupWith(generators);
        return true;
    });
});

}  // namespace

}  // namespace replay
