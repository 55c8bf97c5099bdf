// zyklomat-soak RUNS SEED REPLAY [KEEPDIR]: writes random replay sessions,
// runs each through the replay driver and checks that it ended cleanly and
// that the element list, the header and the order distribution describe
// one and the same group. Prints a summary; exit status 1 on any failure.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rng = std::mt19937;

// The list must not be empty, as the index is taken modulo its size; the result is a copy, so
// callers may pass a braced temporary.
std::string pick(Rng &rng, const std::vector<std::string> &from) { return from[rng() % from.size()]; }

// One answer in three comes from the odd texts (zero, negative, out of 32-bit range, hex-like,
// blank, not a number), the others are 1 to 30.
std::string randomNumberAnswer(Rng &rng) {
    static const std::vector<std::string> odd = {"0",  "-1",  "-7", "99999999999", "$7FFFFFFF", "2147483647", "abc", "",
                                                 " 5", "x10", "5 ", "$",           "1e3",       "-2147483648"};
    if (rng() % 3 == 0) return pick(rng, odd);
    return std::to_string(1 + rng() % 30);
}

// Two thirds of the texts come from the fixed list, which mixes well-formed cycles with broken
// ones; the rest are 0 to 15 random characters from the alphabet of cycle notation, so that
// malformed input turns up in unplanned shapes too.
std::string randomGenerator(Rng &rng) {
    static const std::vector<std::string> fixed = {
        "(1 2)",   "(1 2 3)",       "(1 2 3 4)", "(1 2)(3 4)", "(1 2)(2 3)",     "(1 2",
        "()",      "( )",           "(12 3)",    " (12 3)",    "(1 0)",          "(100 2)",
        "(1,2,3)", "(1 2) x (3 4)", ")(",        "(9 10)",     "(1 2 3 4 5 6 7)"};
    if (rng() % 3 != 0) return pick(rng, fixed);
    static const std::string alphabet = "()0123456789 ,x$-";
    std::string text;
    const size_t length = rng() % 16;
    for (size_t i = 0; i < length; ++i) text += alphabet[rng() % alphabet.size()];
    return text;
}

std::string randomAnswerLine(Rng &rng) {
    // Cases 5 to 7 fall to the default, so a number is the likeliest answer at three in eight.
    switch (rng() % 8) {
    case 0: return "cancel";
    case 1: return "yes";
    case 2: return "no";
    case 3: return "close";
    case 4: return "answer " + randomGenerator(rng);
    default: return "answer " + randomNumberAnswer(rng);
    }
}

// Each row holds the answers in the order of the questions: degree, number of generators, then
// that many generators. A new row must keep the count in step with its texts, and a large group
// belongs at the end, because the code below tells large ones by index 7 and up.
std::vector<std::string> groupTemplate(Rng &rng) {
    static const std::vector<std::vector<std::string>> groups = {
        {"3", "2", "(1 2)", "(1 2 3)"},
        {"4", "2", "(1 2)", "(1 3 4)"},
        {"4", "2", "(1 2 3)", "(1 2 4)"},
        {"6", "2", "(1 2 3 4 5 6)", "(1 6)(2 5)(3 4)"},
        {"10", "3", "(1 2 3 4)(5 6 7 8)", "(1 5 3 7)(2 8 4 6)", "(9 10)"},
        {"5", "1", "(1 2 3 4 5)"},
        {"1", "0"},
        {"7", "2", "(1 2)", "(1 2 3 4 5 6 7)"},
        {"8", "2", "(1 2)", "(1 2 3 4 5 6 7 8)"},
    };
    // The large groups are rarer: each costs a second under the sanitizers.
    size_t g = rng() % groups.size();
    // Two of three draws of a large group are redrawn among the first seven, which leaves them 2/9
    // * 1/3, about 7 percent of the templates.
    if (g >= 7 && rng() % 3 != 0) g = rng() % 7;
    std::vector<std::string> lines{"select 5", "select 1"};
    for (const std::string &a : groups[g]) lines.push_back("answer " + a);
    // The large groups get one more line, in reply to a further question.
    if (g >= 7) lines.push_back(pick(rng, {"yes", "no", "close"}));
    return lines;
}

// Task 3 or 4 answered mostly sensibly, so that sessions reach the cosets,
// the factor group, the tables and the results, not only the first refusal.
std::vector<std::string> taskTemplate(Rng &rng) {
    std::vector<std::string> lines{"select 5"};
    // May append a scroll line itself before it returns the answer. The caller's push_back runs
    // only after its argument is evaluated, so the scroll always stands ahead of the answer.
    auto element = [&] {
        // Now and then the student scrolls the list while the question waits.
        if (rng() % 4 == 0) lines.push_back("scroll list " + std::to_string(rng() % 6000));
        return "answer " + (rng() % 5 == 0 ? randomNumberAnswer(rng) : std::to_string(1 + rng() % 24));
    };
    if (rng() % 2 == 0) {
        lines.push_back("select 3");
        const int count = 1 + static_cast<int>(rng() % 2);
        lines.push_back("answer " + std::to_string(count));
        for (int i = 0; i < count; ++i) lines.push_back(element());
        const int questions = 1 + static_cast<int>(rng() % 4);
        // "yes" is listed twice to give it half of the draws.
        for (int q = 0; q < questions; ++q) lines.push_back(pick(rng, {"yes", "yes", "no", "close"}));
    } else {
        lines.push_back("select 4");
        const int rounds = 1 + static_cast<int>(rng() % 3);
        for (int r = 0; r < rounds; ++r) {
            lines.push_back(pick(rng, {"yes", "no", "close"}));
            lines.push_back(element());
            lines.push_back(element());
            // Answers whether to go on: "yes" after every round but the last, so the number of
            // rounds in the script matches the questions.
            lines.push_back(r + 1 < rounds ? "yes" : "no");
        }
    }
    return lines;
}

// Strings together 1 to 7 segments: sensible templates in three draws of seven, otherwise loose
// answers, clicks, scrolls or dumps. Answers are not matched to the questions that really come, so
// a session may end stuck at a dialog.
std::string writeSession(Rng &rng) {
    std::ostringstream script;
    const int segments = 1 + static_cast<int>(rng() % 7);
    for (int s = 0; s < segments; ++s) {
        switch (rng() % 7) {
        case 0:
        case 1:
            for (const std::string &line : groupTemplate(rng)) script << line << "\n";
            break;
        case 6:
            for (const std::string &line : taskTemplate(rng)) script << line << "\n";
            break;
        case 2: {
            int item = static_cast<int>(rng() % 6);
            if (rng() % 50 == 0) item = 6;
            script << "select " << item << "\n";
            const int answers = static_cast<int>(rng() % 9);
            for (int a = 0; a < answers; ++a) script << randomAnswerLine(rng) << "\n";
            break;
        }
        case 3: {
            script << "click\n";
            const int answers = static_cast<int>(rng() % 6);
            for (int a = 0; a < answers; ++a) script << randomAnswerLine(rng) << "\n";
            break;
        }
        case 4: script << "scroll " << (rng() % 6000) << "\n"; break;
        default: script << "dump\n"; break;
        }
    }
    // Every session closes with task 2 selected and a dump, since main checks only dumps with
    // RadioIndex 2.
    script << "select 5\nselect 2\ndump\n";
    return script.str();
}

// A missing key gives an empty list and an entry that is no string gives "", so a malformed dump
// shows up in the checks, not here.
std::vector<std::string> stringArray(const QJsonObject &dump, const char *key) {
    std::vector<std::string> out;
    for (const QJsonValue &v : dump.value(QLatin1String(key)).toArray()) out.push_back(v.toString().toStdString());
    return out;
}

// Empty when consistent, else what is wrong.
std::string checkConsistent(const QJsonObject &dump) {
    const auto memo1 = stringArray(dump, "Memo1");
    const auto memo2 = stringArray(dump, "Memo2");
    const auto list = stringArray(dump, "ElemList");
    if (memo1.size() < 5) return "Memo1 does not hold the header of G";
    const std::string &header = memo1[2];
    // The two blanks on each side of "=" are part of the match; the 11 below is the length of this
    // text.
    const size_t at = header.find("Ord(G)  =  ");
    if (at == std::string::npos) return "no order in the header";
    // Takes the characters up to the next blank: "Ord(G)  =  24 ..." gives "24". Without a blank
    // the count is huge and substr stops at the end of the line.
    const std::string orderText = header.substr(at + 11, header.find(' ', at + 11) - at - 11);
    if (orderText.empty()) return list.empty() && memo2.empty() ? "" : "no group, but a list or distribution";
    const long order = std::stol(orderText);
    // The list has one line more than the group has elements, but at least 25: order 6 gives 25
    // lines, order 120 gives 121.
    if (static_cast<long>(list.size()) != std::max(order + 1, 25L)) return "element list length does not match Ord(G)";
    std::map<long, long> histogram;
    for (long k = 1; k <= static_cast<long>(list.size()); ++k) {
        const std::string &line = list[static_cast<size_t>(k - 1)];
        if (k > order) {
            if (!line.empty()) return "line after the elements is not empty";
            continue;
        }
        std::istringstream in(line);
        // The zeros make an unreadable line fail the checks below, as numbers and orders start at
        // 1.
        long number = 0, elementOrder = 0;
        in >> number >> elementOrder;
        if (number != k) return "element line " + std::to_string(k) + " has number " + std::to_string(number);
        // By Lagrange's theorem; testing for less than 1 first also keeps the division from zero.
        if (elementOrder < 1 || order % elementOrder != 0) return "element order does not divide Ord(G)";
        // Element 1, the identity, is not counted, so for S(3) the histogram is {2: 3, 3: 2}.
        if (k > 1) ++histogram[elementOrder];
    }
    std::map<long, long> shown;
    for (const std::string &row : memo2) {
        std::istringstream in(row);
        long o = 0, count = 0;
        in >> o >> count;
        // An unreadable row is entered as order 0 and so fails the comparison.
        shown[o] = count;
    }
    if (shown != histogram) return "order distribution does not match the element list";
    return "";
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc < 4) {
        std::cerr << "usage: zyklomat-soak RUNS SEED REPLAY [KEEPDIR]\n";
        return 2;
    }
    const long runs = std::atol(argv[1]);
    // One generator runs through all sessions, so the same seed repeats the same sequence, but a
    // later run can be reached only by generating those before it.
    Rng rng(static_cast<unsigned>(std::atol(argv[2])));
    const std::string replay = argv[3];
    const std::string dir = argc > 4 ? argv[4] : "/tmp";
    std::map<int, long> statuses;
    long checked = 0, failures = 0;
    for (long run = 0; run < runs; ++run) {
        if (run > 0 && run % 1000 == 0) std::cerr << run << " sessions, " << failures << " failures\n";
        // Each run overwrites the same file, so two soaks at once need different directories.
        const std::string script = dir + "/soak-session.replay";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the driver opens it.
        std::ofstream(script) << writeSession(rng);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the Qt program run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QString::fromStdString(replay), {QString::fromStdString(script)});
        int status = 0;
        if (!process.waitForStarted()) {
            status = 127;
        } else if (!process.waitForFinished(120000)) {
            // After two minutes the run counts as hung; the second wait lets the killed process
            // end before its output is read.
            process.kill();
            process.waitForFinished();
            status = 124;
        } else {
            // A crash has no exit code of its own, so it is counted as 128, beside 127 for a
            // failed start and 124 for a timeout.
            status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128;
        }
        ++statuses[status];
        const std::string errText = process.readAllStandardError().toStdString();
        const QByteArray outText = process.readAllStandardOutput();
        std::string problem;
        // Only 0, 3 and 4 pass as endings; sanitizer text on the error stream fails a run even
        // then.
        if (status != 0 && status != 3 && status != 4)
            problem = "exit status " + std::to_string(status);
        else if (errText.find("Sanitizer") != std::string::npos || errText.find("runtime error") != std::string::npos)
            problem = "sanitizer report";
        if (problem.empty()) {
            // Every dump taken while task 2 is shown must describe one group,
            // also in a session that ended stuck at a dialog.
            bool anyChecked = false;
            for (const QByteArray &line : outText.split('\n')) {
                // Once a dump has failed the remaining ones are skipped, so the first problem is
                // the one reported.
                if (line.isEmpty() || !problem.empty()) continue;
                QJsonParseError error{};
                const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
                if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                    problem = "dump is no JSON object: " + error.errorString().toStdString();
                    break;
                }
                if (doc.object().value(QLatin1String("RadioIndex")).toInt() != 2) continue;
                problem = checkConsistent(doc.object());
                anyChecked = true;
            }
            // Counts sessions, not dumps.
            if (anyChecked) ++checked;
        }
        if (!problem.empty()) {
            ++failures;
            const std::string keep = dir + "/soak-failure-" + std::to_string(run) + ".replay";
            // Moves the script out of the way of the next run, which would overwrite it.
            std::rename(script.c_str(), keep.c_str());
            std::cerr << "run " << run << ": " << problem << " (script kept in " << keep << ")\n" << errText << "\n";
        }
    }
    std::cout << "sessions " << runs << ", checked for consistency " << checked << ", failures " << failures
              << ", exit statuses:";
    // Prints status, "x", count, in rising order of status: "0x950 3x50" means 950 sessions ended
    // with 0 and 50 with 3; these are not hex numbers.
    for (const auto &[status, count] : statuses) std::cout << " " << status << "x" << count;
    std::cout << "\n";
    return failures == 0 ? 0 : 1;
}
