#include "graphlayout/childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

extern char **environ;

namespace zyk::graph {

namespace {

constexpr int kPollMs = 50;
constexpr size_t kChunk = 1 << 16;
constexpr size_t kMaxErrorText = 1 << 16;

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { Close(); }
    int Get() const { return fd_; }
    bool Open() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// The child is killed and reaped on every way out, exceptions included, so
// that no zombie and no orphan outlives the call.
class Reaper {
public:
    pid_t pid = -1;
    Reaper() = default;
    Reaper(const Reaper &) = delete;
    Reaper &operator=(const Reaper &) = delete;
    ~Reaper() {
        if (pid > 0) Kill();
    }
    void Kill() {
        ::kill(pid, SIGKILL);
        Wait(0);
    }
    // Blocks when flags is 0; with WNOHANG false means it still runs.
    bool Wait(int flags, int *status = nullptr) {
        int st = 0;
        for (;;) {
            const pid_t r = ::waitpid(pid, &st, flags);
            if (r == pid) break;
            if (r == 0) return false;
            if (errno == EINTR) continue;
            // ECHILD: someone else reaped it (SIGCHLD ignored); it is gone either way.
            st = -1;
            break;
        }
        pid = -1;
        if (status) *status = st;
        return true;
    }
};

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is there; false once the other end is closed or broken.
bool drain(int fd, std::string &into, size_t limit) {
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            const size_t room = into.size() < limit ? limit - into.size() : 0;
            into.append(buffer, std::min(room, static_cast<size_t>(n)));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

void sleepMs(long ms) {
    timespec t{0, ms * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

// The program's path as execvp would find it, looked up here because the
// child may not allocate between fork and exec.
std::string findProgram(const std::string &name) {
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char *variable = std::getenv("PATH");
    const std::string path = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        const size_t end = path.find(':', start);
        // Appended piece by piece: GCC 12's -Wrestrict misreads the operators here.
        std::string candidate = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (candidate.empty()) candidate.push_back('.');
        candidate.push_back('/');
        candidate.append(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) return {};
        start = end + 1;
    }
}

std::string quoted(const std::string &program) { return "\u201E" + program + "\u201C"; }

}  // namespace

ChildRun RunChild(const std::vector<std::string> &argv, const std::string &input, const std::function<bool()> &stop) {
    ChildRun run;
    const auto stopping = [&] { return stop && stop(); };
    if (argv.empty()) {
        run.failure = "Kein Programm angegeben.";
        return run;
    }
    if (stopping()) {
        run.stopped = true;
        return run;
    }

    // The input goes through a socket rather than a pipe: send() with
    // MSG_NOSIGNAL reports a child that stopped reading without SIGPIPE,
    // which would end the whole program.
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
        run.failure = std::string("Kein Kanal zum Kindprozess: ") + std::strerror(errno);
        return run;
    }
    Fd inParent(sv[0]), inChild(sv[1]);
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        run.failure = std::string("Kein Kanal zum Kindprozess: ") + std::strerror(errno);
        return run;
    }
    Fd outParent(outPipe[0]), outChild(outPipe[1]);
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        run.failure = std::string("Kein Kanal zum Kindprozess: ") + std::strerror(errno);
        return run;
    }
    Fd errParent(errPipe[0]), errChild(errPipe[1]);

    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // Numbers are read back with a decimal point, whatever the user's locale.
    std::vector<std::string> environment;
    for (char **e = environ; e && *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0) environment.emplace_back(*e);
    environment.emplace_back("LC_ALL=C");
    std::vector<char *> envp;
    for (std::string &e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string path = findProgram(argv[0]);
    if (path.empty()) {
        run.failure = "Das Programm " + quoted(argv[0]) + " wurde nicht gefunden.";
        return run;
    }
    // Tells the parent why exec failed; closed unread when it succeeds.
    int statusPipe[2];
    if (::pipe2(statusPipe, O_CLOEXEC) != 0) {
        run.failure = std::string("Kein Kanal zum Kindprozess: ") + std::strerror(errno);
        return run;
    }
    Fd statusParent(statusPipe[0]), statusChild(statusPipe[1]);

    // fork and exec rather than posix_spawn: only so can the child ask to be
    // killed when this process ends, however it ends, crash included.
    // Between fork and exec only async-signal-safe calls, and no handler of
    // ours may run there: every signal stays blocked until the child resets.
    const pid_t parent = ::getpid();
    sigset_t all, none, previous;
    sigfillset(&all);
    sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    Reaper child;
    child.pid = ::fork();
    if (child.pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);  // the parent ended before the line above
        if (::dup2(inChild.Get(), 0) < 0 || ::dup2(outChild.Get(), 1) < 0 || ::dup2(errChild.Get(), 2) < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t n = ::write(statusChild.Get(), &error, sizeof error);
            ::_exit(127);
        }
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        for (int s = 1; s < NSIG; ++s) ::sigaction(s, &standard, nullptr);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(path.c_str(), args.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(statusChild.Get(), &error, sizeof error);
        ::_exit(127);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (child.pid < 0) {
        child.pid = -1;
        run.failure = "Das Programm " + quoted(argv[0]) + " konnte nicht gestartet werden: " + std::strerror(forkError);
        return run;
    }
    statusChild.Close();
    int execError = 0;
    for (;;) {
        const ssize_t n = ::read(statusParent.Get(), &execError, sizeof execError);
        if (n < 0 && errno == EINTR) continue;
        if (n != static_cast<ssize_t>(sizeof execError)) execError = 0;
        break;
    }
    if (execError != 0) {
        child.Wait(0);
        run.failure = "Das Programm " + quoted(argv[0]) + " konnte nicht gestartet werden: " + std::strerror(execError);
        return run;
    }
    run.started = true;
    inChild.Close();
    outChild.Close();
    errChild.Close();
    setNonBlocking(inParent.Get());
    setNonBlocking(outParent.Get());
    setNonBlocking(errParent.Get());

    size_t written = 0;
    if (input.empty()) inParent.Close();
    while (outParent.Open() || errParent.Open()) {
        if (stopping()) {
            child.Kill();
            run.stopped = true;
            return run;
        }
        pollfd fds[3];
        nfds_t count = 0;
        Fd *owners[3];
        short wants[3];
        const std::pair<Fd *, short> channels[] = {{&inParent, POLLOUT}, {&outParent, POLLIN}, {&errParent, POLLIN}};
        for (const auto &[fd, events] : channels) {
            if (!fd->Open()) continue;
            fds[count] = {fd->Get(), events, 0};
            owners[count] = fd;
            wants[count] = events;
            ++count;
        }
        const int ready = ::poll(fds, count, kPollMs);
        if (ready < 0) {
            if (errno == EINTR) continue;
            run.failure = std::string("Fehler beim Warten auf den Kindprozess: ") + std::strerror(errno);
            child.Kill();
            return run;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            Fd &fd = *owners[i];
            if (wants[i] == POLLOUT) {
                for (;;) {
                    const size_t part = std::min(kChunk, input.size() - written);
                    const ssize_t n = ::send(fd.Get(), input.data() + written, part, MSG_NOSIGNAL);
                    if (n > 0) {
                        written += static_cast<size_t>(n);
                        if (written == input.size()) break;
                        continue;
                    }
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
                    // The child stopped reading; what it says about it comes on its error output.
                    written = input.size();
                    break;
                }
                if (written == input.size()) fd.Close();
            } else if (!drain(fd.Get(), &fd == &outParent ? run.out : run.err,
                              &fd == &outParent ? std::string::npos : kMaxErrorText)) {
                fd.Close();
            }
        }
    }
    inParent.Close();

    // Both outputs are closed: the child is ending, unless it closed them and runs on.
    int status = 0;
    while (!child.Wait(WNOHANG, &status)) {
        if (stopping()) {
            child.Kill();
            run.stopped = true;
            return run;
        }
        sleepMs(10);
    }
    if (status == -1) {
        // Reaped elsewhere: its exit is unknown, its output is all there is to judge by.
        run.exitCode = 0;
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

}  // namespace zyk::graph
