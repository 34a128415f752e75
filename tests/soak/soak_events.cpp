// Random play on the real window, with the game's invariants checked after
// every input and each handler's effect checked against its rule.
//
//   soak_events [events] [seed]      play, from the seed on (default: the clock)
//   soak_events --replay FILE        play one saved event list
//   soak_events --invariants         list the invariants and what they guard
//
// SOAK_EVENTS and SOAK_SEED stand in for the arguments, SOAK_EVENTS_PER_RUN
// sets how many events one window gets before a fresh one takes over.
//
// The play runs in a child process, so that a crash or a sanitizer report is
// caught as well as a broken invariant. On any failure the events of the
// failing run are shrunk, by dropping events while the same failure still
// shows, each try in a child of its own; the shortest list is printed and
// saved for --replay.

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SoakEvents.h"
#include "SoakPlayer.h"
#include "SoakProcess.h"
#include "SoakRules.h"

extern char** environ;

using namespace soak;

namespace {

constexpr int FindingExit = 3;
constexpr int HangExit = 4;
// No single event takes this long, even under the sanitizers on a busy
// machine; a replay, a short list played while shrinking, waits less.
constexpr unsigned HangSeconds = 120;
constexpr unsigned ReplayHangSeconds = 30;
constexpr int DefaultEventsPerRun = 2000;
constexpr long long DefaultEvents = 20000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// ---------------------------------------------------------------------------
// Playing, inside a child.

struct RunOutcome {
    std::optional<Finding> finding;
    long index = -1; // the event being played when it broke
    long long inputs = 0;
    long long dismissed = 0;
    std::map<std::string, long long> counts;
    // Where the time went: each kind of input with the checks around it, and
    // the checks alone.
    std::map<std::string, double> seconds;
    std::map<std::string, long long> played;
};

// The kind of an event as its line names it; a menu's with its item.
std::string KindOf(const Event& event)
{
    std::string line = Format(event);
    line.resize(line.find(' '));
    // The menu's items in the player's order (SoakPlayer.cpp).
    static const char* const items[] = {"copy", "enter a code", "paste", "print", "statistics", "help", "quit"};
    constexpr int count = int(std::size(items));
    if (event.kind == Kind::Menu)
        line += std::string(" ") + items[((event.at.C % count) + count) % count];
    return line;
}

// An input the game never returns from (a loop waiting for a user who does
// not come) is a failure too; the supervisor shrinks it like any other.
extern "C" void Hung(int)
{
    static const char message[] = "soak: HANG: an event did not return\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, message, sizeof message - 1);
    _exit(HangExit);
}

RunOutcome PlayRun(std::uint32_t seed, const EventList& events, unsigned hangSeconds, const std::function<void(long)>& starting)
{
    std::signal(SIGALRM, Hung);
    RunOutcome outcome;
    Player player(seed);
    auto checker = std::make_unique<Checker>(player.Window(), player.Messages());
    double checking = 0;
    const auto timed = [&checking](const auto& check) {
        const auto from = Clock::now();
        check();
        checking += Seconds(from);
    };
    const std::function<void()> before = [&] { timed([&] { checker->BeforeInput(); }); };
    const std::function<void()> after = [&] { timed([&] { checker->AfterInput(); }); };
    for (long i = 0; i < long(events.size()) && !checker->Failure(); ++i) {
        if (starting)
            starting(i);
        outcome.index = i;
        // What is played must be what a saved list replays.
        const Event& event = events[std::size_t(i)];
        if (Parse(Format(event)) != event) {
            outcome.finding = Finding{"event lines", "\"" + Format(event) + "\" reads back as another event"};
            break;
        }
        alarm(hangSeconds);
        const auto from = Clock::now();
        player.Play(events[std::size_t(i)], before, after);
        outcome.seconds[KindOf(event)] += Seconds(from);
        ++outcome.played[KindOf(event)];
        if (!checker->Failure() && !player.Trouble().empty()) {
            outcome.finding = Finding{"menu and dialogs", player.Trouble()};
            break;
        }
        // "Beenden" closed the window: the rest of the run plays on a fresh one.
        if (checker->Closed() && !checker->Failure()) {
            for (const auto& [name, n] : checker->Counts())
                outcome.counts[name] += n;
            checker.reset();
            player.Renew();
            ++outcome.counts["  window closed and made afresh"];
            checker = std::make_unique<Checker>(player.Window(), player.Messages());
        }
    }
    alarm(0);
    if (!outcome.finding)
        outcome.finding = checker->Failure();
    outcome.inputs = player.Inputs();
    outcome.dismissed = player.Dismissed();
    outcome.seconds["(the checks, within the above)"] += checking;
    for (const auto& [name, n] : checker->Counts())
        outcome.counts[name] += n;
    return outcome;
}

void PrintFinding(const Finding& finding, std::uint32_t seed, long index)
{
    std::printf("soak: FINDING %s\n", finding.rule.c_str());
    std::printf("soak: run seed %u, event %ld: %s: %s\n", seed, index, finding.rule.c_str(), finding.detail.c_str());
    std::fflush(stdout);
}

void EnsureOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Where the supervisor learns which run and event a crashed child was in.
class Progress {
public:
    explicit Progress(const std::string& path) : fd_(path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) {}
    ~Progress()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    void At(std::uint32_t seed, long index) { Write("%10u %10ld\n", seed, index); }
    void Done() { Write("%10s %10s\n", "done", ""); }

private:
    template <class... Args>
    void Write(const char* format, Args... args)
    {
        if (fd_ < 0)
            return;
        char line[32];
        const int length = std::snprintf(line, sizeof line, format, args...);
        if (pwrite(fd_, line, std::size_t(length), 0) != length)
            std::perror("soak: progress");
    }
    int fd_;
};

int Worker(int argc, char** argv, long long events, std::uint32_t seed, int perRun, const std::string& progressPath)
{
    EnsureOffscreen();
    QApplication application(argc, argv);
    Progress progress(progressPath);
    const auto start = Clock::now();
    long long played = 0;
    long long inputs = 0;
    int runs = 0;
    std::map<std::string, long long> counts;
    std::map<std::string, double> spent;
    std::map<std::string, long long> kinds;
    long long nextReport = events / 10;
    for (std::uint32_t runSeed = seed; played < events; ++runSeed, ++runs) {
        const int count = int(std::min<long long>(perRun, events - played));
        const EventList list = Generate(runSeed, count);
        const RunOutcome outcome = PlayRun(runSeed, list, HangSeconds, [&](long i) { progress.At(runSeed, i); });
        if (outcome.finding) {
            PrintFinding(*outcome.finding, runSeed, outcome.index);
            return FindingExit;
        }
        played += count;
        inputs += outcome.inputs;
        counts["context menus and dialogs closed"] += outcome.dismissed;
        for (const auto& [name, n] : outcome.counts)
            counts[name] += n;
        for (const auto& [name, t] : outcome.seconds)
            spent[name] += t;
        for (const auto& [name, n] : outcome.played)
            kinds[name] += n;
        if (played >= nextReport && played < events) {
            std::printf("soak: %lld of %lld events, %.0f events/s\n", played, events, double(played) / Seconds(start));
            std::fflush(stdout);
            nextReport += events / 10;
        }
    }
    progress.Done();
    const double seconds = Seconds(start);
    std::printf("soak: %lld events in %d runs (seeds %u..%u), %lld inputs, %.1f s, %.0f events/s, no finding\n", played,
                runs, seed, seed + std::uint32_t(runs) - 1, inputs, seconds, double(played) / seconds);
    for (const auto& [name, n] : counts)
        std::printf("soak:   %-44s %lld\n", name.c_str(), n);
    for (const auto& [name, t] : spent)
        std::printf("soak: time in %-40s %8.1f s, %6lld events\n", name.c_str(), t, kinds[name]);
    std::fflush(stdout);
    return 0;
}

bool ReadReplay(const std::string& path, std::uint32_t& seed, EventList& events)
{
    std::ifstream in(path);
    std::string line;
    bool seeded = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "seed") {
            seeded = bool(words >> seed);
            continue;
        }
        const std::optional<Event> event = Parse(line);
        if (!event) {
            std::fprintf(stderr, "soak: not an event: %s\n", line.c_str());
            return false;
        }
        events.push_back(*event);
    }
    return seeded;
}

void WriteReplay(const std::string& path, std::uint32_t seed, const EventList& events, const std::string& about)
{
    std::ofstream out(path);
    out << "# " << about << "\n# replay: soak_events --replay " << path << "\nseed " << seed << "\n";
    for (const Event& event : events)
        out << Format(event) << "  # " << Describe(event) << "\n";
}

int Replay(int argc, char** argv, const std::string& path)
{
    std::uint32_t seed = 0;
    EventList events;
    if (!ReadReplay(path, seed, events)) {
        std::fprintf(stderr, "soak: %s is no replay file\n", path.c_str());
        return 2;
    }
    EnsureOffscreen();
    QApplication application(argc, argv);
    const RunOutcome outcome = PlayRun(seed, events, ReplayHangSeconds, {});
    if (outcome.finding) {
        PrintFinding(*outcome.finding, seed, outcome.index);
        return FindingExit;
    }
    std::printf("soak: %zu events replayed, no finding\n", events.size());
    return 0;
}

// ---------------------------------------------------------------------------
// Supervising, outside any window.

struct ChildResult {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs this program with args; quiet children have their output kept aside.
ChildResult RunChild(const std::vector<std::string>& args, bool quiet)
{
    const std::string self = Self();
    std::vector<std::string> all{self};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    char outPath[] = "/tmp/soak-out-XXXXXX";
    char errPath[] = "/tmp/soak-err-XXXXXX";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int outFd = -1;
    int errFd = -1;
    if (quiet) {
        outFd = mkstemp(outPath);
        errFd = mkstemp(errPath);
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    }
    pid_t pid = 0;
    ChildResult result;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("soak: spawn");
        result.status = -1;
    } else {
        waitpid(pid, &result.status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (quiet) {
        close(outFd);
        close(errFd);
        result.out = Slurp(outPath);
        result.err = Slurp(errPath);
        unlink(outPath);
        unlink(errPath);
    }
    return result;
}

// What kind of failure a child had: the invariant or rule, the sanitizer's
// verdict, or how it died. Empty when it passed.
std::string Signature(const ChildResult& child)
{
    if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0)
        return {};
    if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == FindingExit) {
        const std::string marker = "soak: FINDING ";
        const auto at = child.out.find(marker);
        if (at != std::string::npos)
            return "rule " + child.out.substr(at + marker.size(), child.out.find('\n', at) - at - marker.size());
    }
    // The sanitizers and the library's assertions say what broke and where;
    // the numbers in it (addresses, sizes) vary from list to list.
    for (const char* marker : {"SUMMARY: ", "ERROR: ", "Assertion '"}) {
        const auto at = child.err.find(marker);
        if (at != std::string::npos) {
            std::string summary;
            for (const char ch : child.err.substr(at, child.err.find('\n', at) - at))
                if (!std::isdigit(static_cast<unsigned char>(ch)))
                    summary += ch;
            return summary;
        }
    }
    if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == HangExit)
        return "hang";
    if (WIFSIGNALED(child.status))
        return "signal " + std::to_string(WTERMSIG(child.status));
    return "exit " + std::to_string(WIFEXITED(child.status) ? WEXITSTATUS(child.status) : -1);
}

std::string Failing(std::uint32_t seed, const EventList& events, int& tries)
{
    char path[] = "/tmp/soak-replay-XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    WriteReplay(path, seed, events, "a candidate");
    const ChildResult child = RunChild({"--replay", path}, true);
    unlink(path);
    ++tries;
    return Signature(child);
}

// Drops ever smaller runs of events while the same failure still shows, until
// no single event can go.
EventList Shrink(std::uint32_t seed, EventList events, const std::string& signature, int& tries)
{
    std::size_t chunk = std::max<std::size_t>(1, events.size() / 2);
    for (;;) {
        bool dropped = false;
        for (std::size_t start = 0; start < events.size();) {
            EventList candidate(events.begin(), events.begin() + long(start));
            candidate.insert(candidate.end(), events.begin() + long(std::min(events.size(), start + chunk)), events.end());
            if (Failing(seed, candidate, tries) == signature) {
                events = std::move(candidate);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        std::printf("soak: shrinking, %zu events left after %d tries\n", events.size(), tries);
        std::fflush(stdout);
        if (chunk == 1 && !dropped)
            return events;
        chunk = dropped ? std::min(chunk, std::max<std::size_t>(1, events.size() / 2)) : std::max<std::size_t>(1, chunk / 2);
    }
}

int ReportShrunk(std::uint32_t seed, const EventList& events)
{
    int tries = 0;
    const std::string signature = Failing(seed, events, tries);
    if (signature.empty()) {
        std::printf("soak: run seed %u did not fail again when replayed on its own; its %zu events are saved as they are\n",
                    seed, events.size());
        const std::string path = "soak-finding-" + std::to_string(seed) + ".txt";
        WriteReplay(path, seed, events, "failed once, not on replay");
        return 1;
    }
    std::printf("soak: run seed %u fails with: %s; shrinking its %zu events\n", seed, signature.c_str(), events.size());
    std::fflush(stdout);
    const EventList shortest = Shrink(seed, events, signature, tries);
    const std::string path = "soak-finding-" + std::to_string(seed) + ".txt";
    WriteReplay(path, seed, shortest, "fails with: " + signature);
    std::printf("soak: FAILED: seed %u, %s; the shortest list that shows it has %zu events (%d tries):\n", seed,
                signature.c_str(), shortest.size(), tries);
    for (std::size_t i = 0; i < shortest.size(); ++i)
        std::printf("soak:   %3zu  %-48s # %s\n", i, Format(shortest[i]).c_str(), Describe(shortest[i]).c_str());
    std::printf("soak: saved as %s; its replay follows\n", path.c_str());
    std::fflush(stdout);
    RunChild({"--replay", path}, false);
    return 1;
}

int Supervise(long long events, std::uint32_t seed, int perRun)
{
    std::printf("soak: %lld events from seed %u, %d events per window\n", events, seed, perRun);
    std::fflush(stdout);
    char progressPath[] = "/tmp/soak-progress-XXXXXX";
    close(mkstemp(progressPath));
    const ChildResult worker = RunChild({"--worker", std::to_string(events), std::to_string(seed), std::to_string(perRun), progressPath}, false);
    std::istringstream progress(Slurp(progressPath));
    unlink(progressPath);
    if (WIFEXITED(worker.status) && WEXITSTATUS(worker.status) == 0)
        return 0;

    std::string where;
    long index = -1;
    progress >> where >> index;
    if (where != "done" && !where.empty()) {
        const std::uint32_t runSeed = std::uint32_t(std::stoul(where));
        const long long before = (long long)(runSeed - seed) * perRun;
        const int count = int(std::min<long long>(perRun, events - before));
        EventList list = Generate(runSeed, count);
        list.resize(std::size_t(index + 1));
        return ReportShrunk(runSeed, list);
    }
    // It failed after the last event (a leak is reported at exit): find the run.
    std::printf("soak: the play failed only at its end; looking for the run that causes it\n");
    for (long long done = 0, runSeed = seed; done < events; done += perRun, ++runSeed) {
        const int count = int(std::min<long long>(perRun, events - done));
        int tries = 0;
        const EventList list = Generate(std::uint32_t(runSeed), count);
        if (!Failing(std::uint32_t(runSeed), list, tries).empty())
            return ReportShrunk(std::uint32_t(runSeed), list);
    }
    std::printf("soak: no run fails on its own\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--invariants") {
        for (const InvariantInfo& invariant : Invariants())
            std::printf("%-11s %s\n", invariant.name, invariant.guards);
        return 0;
    }
    if (args.size() == 2 && args[0] == "--replay")
        return Replay(argc, argv, args[1]);
    if (args.size() == 5 && args[0] == "--worker")
        return Worker(argc, argv, Number(args[1].c_str(), 0), std::uint32_t(Number(args[2].c_str(), 0)),
                      int(Number(args[3].c_str(), DefaultEventsPerRun)), args[4]);
    if (args.size() > 2 || (!args.empty() && args[0].rfind("--", 0) == 0)) {
        std::fprintf(stderr, "usage: soak_events [events] [seed] | --replay FILE | --invariants\n");
        return 2;
    }

    // What the game writes (the record of results, the printed sheets) goes
    // to a data folder of the run's own, never to a player's: the one the
    // tests give it, or one beside the findings.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) {
        const std::string folder = std::filesystem::current_path().string() + "/soak-data";
        setenv("XDG_DATA_HOME", (folder + "/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    const long long events = Number(args.size() > 0 ? args[0].c_str() : std::getenv("SOAK_EVENTS"), DefaultEvents);
    const auto clockSeed = std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
    const auto seed = std::uint32_t(Number(args.size() > 1 ? args[1].c_str() : std::getenv("SOAK_SEED"), clockSeed));
    const int perRun = int(Number(std::getenv("SOAK_EVENTS_PER_RUN"), DefaultEventsPerRun));
    if (events < 1 || perRun < 1) {
        std::fprintf(stderr, "soak: the number of events must be positive\n");
        return 2;
    }
    return Supervise(events, seed, perRun);
}
