// Graphviz runs as a child process so that a layout can be stopped: these
// check that the child gets its whole input, hands back its whole output,
// and is gone, not left running or as a zombie, however the run ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "graphlayout/childprocess.h"
#include "graphlayout/graphlayout.h"
#include "testkit/processes.h"

using namespace zyk::graph;
using namespace zyk::testing;
using namespace std::chrono_literals;

namespace {

// Far more than a pipe holds, with every byte value.
std::string bigText(size_t size) {
    std::string text(size, '\0');
    uint32_t x = 12345;
    for (char &c : text) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return text;
}

// A graph dot needs many minutes for: random edges between 1500 nodes.
Graph slowGraph() {
    Graph g;
    const int n = 1500;
    for (int i = 0; i < n; ++i) g.nodes.push_back(Node{});
    uint32_t x = 1;
    const auto next = [&x] {
        x = x * 1103515245u + 12345u;
        return static_cast<int>((x >> 8) % n);
    };
    for (int k = 0; k < 4 * n; ++k) g.edges.push_back({next(), next(), true, 0});
    return g;
}

std::vector<ProcessEntry> ourChildren() { return ChildrenOf(getpid()); }

// Runs work in a thread, waits until it has started a child called name,
// then stops it; the call must return and leave no process behind.
template <class Result>
Result stopWhileRunning(const std::string &name, const std::function<Result(const std::function<bool()> &)> &work) {
    std::atomic<bool> stop{false};
    auto running = std::async(std::launch::async, [&] { return work([&] { return stop.load(); }); });
    pid_t child = 0;
    const bool seen = WaitFor(
        [&] {
            for (const ProcessEntry &e : ourChildren())
                if (e.name == name) child = e.pid;
            return child != 0;
        },
        20s);
    stop = true;
    EXPECT_TRUE(seen) << "no " << name << " was started";
    // A few seconds is a correctness bound here: a child not killed would run for minutes.
    EXPECT_EQ(running.wait_for(5s), std::future_status::ready);
    Result result = running.get();
    if (child != 0) {
        EXPECT_FALSE(ProcessExists(child)) << name << " " << child << " is left";
    }
    EXPECT_TRUE(ourChildren().empty());
    return result;
}

}  // namespace

TEST(Child, InputAndOutputPassWholeThroughPartialReadsAndWrites) {
    const std::string input = bigText(3 << 20);
    const ChildRun run = RunChild({"cat"}, input);
    ASSERT_TRUE(run.succeeded()) << run.failure << run.err;
    EXPECT_TRUE(run.out == input);
}

TEST(Child, EveryEndIsReportedAndReaped) {
    struct Case {
        std::vector<std::string> argv;
        bool started;
        int exitCode;
        int signal;
        std::string err;
        std::string failure;
    };
    const Case cases[] = {
        {{"false"}, true, 1, 0, "", ""},
        {{"sh", "-c", "echo kaputt >&2; exit 3"}, true, 3, 0, "kaputt\n", ""},
        {{"sh", "-c", "kill -9 $$"}, true, -1, 9, "", ""},
        {{"zyklomat-gibt-es-nicht"}, false, -1, 0, "", "\u201Ezyklomat-gibt-es-nicht\u201C wurde nicht gefunden"},
    };
    for (const Case &c : cases) {
        const ChildRun run = RunChild(c.argv, "eingabe\n");
        EXPECT_EQ(run.started, c.started) << c.argv[0];
        EXPECT_EQ(run.exitCode, c.exitCode) << c.argv.back();
        EXPECT_EQ(run.signal, c.signal) << c.argv.back();
        EXPECT_EQ(run.err, c.err) << c.argv.back();
        if (c.failure.empty()) {
            EXPECT_EQ(run.failure, "");
        } else {
            EXPECT_NE(run.failure.find(c.failure), std::string::npos) << run.failure;
        }
        EXPECT_FALSE(run.succeeded());
        EXPECT_TRUE(ourChildren().empty()) << c.argv.back();
    }
}

TEST(Child, AChildThatReadsNothingDoesNotEndTheCaller) {
    // Writing to a child that has gone would raise SIGPIPE and end this process.
    const ChildRun run = RunChild({"true"}, bigText(8 << 20));
    EXPECT_TRUE(run.succeeded()) << run.failure;
}

TEST(Child, StopKillsTheChildAtOnce) {
    const ChildRun run = stopWhileRunning<ChildRun>("sleep", [](const std::function<bool()> &stop) {
        return RunChild({"sleep", "600"}, "", stop);
    });
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.succeeded());
}

TEST(Child, TheChildEndsWithTheProcessThatStartedIt) {
    // A process of its own runs a child and ends without a word, as a crash would.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t caller = fork();
    ASSERT_GE(caller, 0);
    if (caller == 0) {
        close(report[0]);
        std::thread([] { RunChild({"sleep", "600"}, ""); }).detach();
        pid_t child = 0;
        WaitFor(
            [&] {
                for (const ProcessEntry &e : ourChildren())
                    if (e.name == "sleep") child = e.pid;
                return child != 0;
            },
            20s);
        [[maybe_unused]] const ssize_t n = write(report[1], &child, sizeof child);
        _exit(0);
    }
    close(report[1]);
    pid_t child = 0;
    const ssize_t n = read(report[0], &child, sizeof child);
    close(report[0]);
    int status = 0;
    waitpid(caller, &status, 0);
    ASSERT_EQ(n, static_cast<ssize_t>(sizeof child));
    ASSERT_NE(child, 0);
    EXPECT_TRUE(WaitFor([&] { return !ProcessRunning(child); }, 5s)) << "sleep " << child << " outlived its parent";
}

TEST(Child, AStopAskedBeforeStartsNothing) {
    const ChildRun run = RunChild({"sleep", "600"}, "", [] { return true; });
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.started);
    EXPECT_TRUE(ourChildren().empty());
}

TEST(Layout, StopKillsASlowGraphvizLayout) {
    const Graph g = slowGraph();
    const Layout l =
        stopWhileRunning<Layout>("dot", [&g](const std::function<bool()> &stop) { return ComputeLayout(g, stop); });
    EXPECT_TRUE(l.canceled);
    EXPECT_FALSE(l.ok());
    EXPECT_TRUE(l.nodes.empty());
}

TEST(Layout, AMissingDotIsNamedWithItsPackage) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/zyklomat/leer", 1);
    Graph g;
    g.nodes.push_back(Node{});
    const Layout l = ComputeLayout(g);
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(l.ok());
    EXPECT_FALSE(l.canceled);
    EXPECT_NE(l.error.find("\u201Edot\u201C wurde nicht gefunden"), std::string::npos) << l.error;
    EXPECT_NE(l.error.find("graphviz"), std::string::npos) << l.error;
    EXPECT_TRUE(ComputeLayout(g).ok());
}
