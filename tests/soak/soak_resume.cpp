// The game killed at random moments and started again, each start judged.
//
//   soak_resume [kills] [seed]     kill the worker that often (default 20), from the seed on (default: the clock)
//
// SOAK_RESUME_KILLS and SOAK_SEED stand in for the arguments.
//
// A worker is this program with --worker: the game started as the program
// starts it (the application named, the store's saved game resumed, then the
// window), on a data folder of the run's own, playing the soak's random
// events. It first reports the game it started with, then logs every step
// once the step is in the game file. The parent kills it with SIGKILL at a
// random moment (in a step, a save, a dialog, its start), or lets it close
// its window, and starts the next worker on the same folder. The judge
// replays each worker's log onto a game of its own and holds the next
// worker's start against it (SoakResume.h). Any difference prints the seed,
// the kill times and the differing fields, and fails.
//
// Where a tmpfs can be mounted (root), the data folder is a small one, and
// one life in five runs on it full: the game can write nothing, so the game
// file must stay byte for byte the last one written with success, never an
// empty or an older one, and the worker must be told so once. The disk is
// emptied before the next life, which is judged against the last life that
// had room.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SoakEvents.h"
#include "SoakPlayer.h"
#include "SoakProcess.h"
#include "SoakResume.h"
#include "SoakStepLog.h"
#include "app/GameStart.h"
#include "store/GameStore.h"
#include "ui/window/MainWindow.h"

extern char** environ;

using namespace soak;

namespace {

using Clock = std::chrono::steady_clock;

// More than any worker lives before it is killed; one that plays them all closes.
constexpr int EventsPerLife = 4000;
// No worker takes this long to close its window, even under the sanitizers.
constexpr int CloseSeconds = 120;
// A worker that has not reported its start by then is stuck in it.
constexpr int StartSeconds = 60;

std::int64_t Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

// Where the worker is, in one byte the parent reads after the kill: what the
// kill interrupted.
enum class Phase : char { Start = 'S', Input = 'I', Popup = 'P', Saving = 'W', Logging = 'L', Between = 'B', Closing = 'C' };

const char* PhaseName(char phase)
{
    switch (Phase(phase)) {
    case Phase::Start: return "its start";
    case Phase::Input: return "an input";
    case Phase::Popup: return "a popup or dialog";
    case Phase::Saving: return "a step's save";
    case Phase::Logging: return "the log's line";
    case Phase::Between: return "between inputs";
    case Phase::Closing: return "its close";
    }
    return "its very start";
}

class PhaseMark {
public:
    explicit PhaseMark(const std::string& path)
    {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd >= 0 && ftruncate(fd, 1) == 0)
            byte_ = static_cast<char*>(mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
        if (byte_ == MAP_FAILED)
            byte_ = nullptr;
        if (fd >= 0)
            close(fd);
    }
    ~PhaseMark()
    {
        if (byte_)
            munmap(byte_, 1);
    }
    void Set(Phase phase)
    {
        if (byte_)
            *byte_ = char(phase);
    }

private:
    char* byte_ = nullptr;
};

// Marks the time a popup or a dialog is open, until the player closes it.
class PopupWatch final : public QObject {
public:
    explicit PopupWatch(PhaseMark& phase) : phase_(phase) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget != TheMainWindow && (widget->windowType() == Qt::Popup || widget->isModal()))
                phase_.Set(event->type() == QEvent::Show ? Phase::Popup : Phase::Input);
        }
        return false;
    }

private:
    PhaseMark& phase_;
};

// A small tmpfs on the game's data folder; false where mounting is refused.
bool MountSmallDisk(const std::string& folder)
{
    const std::string command = "mount -t tmpfs -o size=2m tmpfs '" + folder + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

void UnmountSmallDisk(const std::string& folder)
{
    const std::string command = "umount -l '" + folder + "'";
    if (std::system(command.c_str()) != 0)
        std::printf("soak_resume: %s could not be unmounted\n", folder.c_str());
}

// Takes every free page of the disk, the last bytes of the last one too.
void Fill(const std::string& folder)
{
    const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, "x", 1) == 1) {
    }
    close(fd);
}

std::string FolderOf(const std::string& run, const char* name) { return run + "/" + name; }
std::string LogPath(const std::string& run, int life) { return run + "/log-" + std::to_string(life) + ".txt"; }
std::string PhasePath(const std::string& run, int life) { return run + "/phase-" + std::to_string(life); }

// ---------------------------------------------------------------------------
// The worker.

int Worker(int argc, char** argv, const std::string& run, int life, std::uint32_t seed, int closeAfter)
{
    // A life on the full disk: no write reaches it, and the game plays on.
    const bool full = qEnvironmentVariableIsSet("SOAK_FULL_DISK");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PhaseMark phase(PhasePath(run, life));
    phase.Set(Phase::Start);
    QApplication application(argc, argv);
    NameApplication();
    TGameStore store;
    auto player = std::make_unique<Player>(seed, ResumeSavedGame(store, false));
    PopupWatch popups(phase);
    TMainWindow& window = player->Window();
    const auto shown = [&window] {
        return std::to_string(window.sizeGroup->ItemIndex()) + " " + std::to_string(window.levelGroup->ItemIndex()) + " " +
               window.ratingLabel->text().toStdString();
    };
    WriteResumed(run, life, window.Game(), shown(), store.MovedTo().toStdString(),
                 player->Messages().Texts.join(QStringLiteral(" | ")).toStdString());

    {
        StepLog log(
            window.Game(), LogPath(run, life),
            [&store, &phase, full] {
                // The game's newest state in its file before the log says
                // the game reached it: the writer's thread done with it.
                phase.Set(Phase::Saving);
                if (!store.Flush() && !full) {
                    std::fprintf(stderr, "soak_resume: the game could not be written\n");
                    std::_Exit(5);
                }
                phase.Set(Phase::Logging);
            },
            shown);
        // The step's save comes after every listener has heard it, the log's
        // last; the input goes on once its line is written.
        window.Game().Listen([&phase](const TGameChange&) { phase.Set(Phase::Saving); });
        window.Game().WhenRecorded([&phase] { phase.Set(Phase::Input); });
        const EventList events = Generate(seed, EventsPerLife);
        const std::function<void()> before = [&phase] { phase.Set(Phase::Input); };
        const std::function<void()> after = [&phase] { phase.Set(Phase::Between); };
        for (long i = 0; i < long(events.size()) && i != closeAfter; ++i) {
            player->Play(events[std::size_t(i)], before, after);
            log.EventDone(i);
            // "Beenden" ends the life as a closed window does.
            if (!window.isVisible())
                break;
        }
        phase.Set(Phase::Closing);
        window.close();
        QCoreApplication::processEvents();
        // The window and its game go before the log that hears them.
        player.reset();
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The parent.

struct Life {
    int number = 0;
    std::uint32_t seed = 0;
    int closeAfter = -1;  // events before it closes its window; -1: killed
    std::int64_t killAt = -1;  // ms after its report (or its start, when early) it is killed at
    bool early = false;   // killed counting from its start, not from its report
    bool full = false;    // on the full disk
    std::int64_t ms = 0;  // how long it lived
    char phase = 0;
    int status = 0;
    std::string note;
};

std::string LifeLine(const Life& life)
{
    std::string line = "life " + std::to_string(life.number) + " (seed " + std::to_string(life.seed) + "): ";
    if (life.closeAfter >= 0)
        line += "closed after " + std::to_string(life.closeAfter) + " events";
    else
        line += "killed " + std::to_string(life.killAt) + " ms after its " + (life.early ? "start" : "report") + ", " +
                std::to_string(life.ms) + " ms in all, in " + PhaseName(life.phase);
    return line + life.note;
}

std::vector<std::string> CompleteLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t from = 0;
    // A line the kill cut has no newline yet: it was never written.
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& output)
{
    std::vector<std::string> all{Self()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "XDG_DATA_HOME" && name != "XDG_CONFIG_HOME" && name != "HOME")
            envText.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, all[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the worker until deadline; true when it ended.
bool WaitUntil(pid_t pid, Clock::time_point deadline, int& status)
{
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

int Fail(const std::vector<Life>& lives, std::uint32_t seed, int kills, const std::vector<std::string>& findings,
         const std::string& run)
{
    std::printf("soak_resume: FINDING in the run of seed %u (soak_resume %d %u)\n", seed, kills, seed);
    for (const std::string& finding : findings)
        std::printf("soak_resume:   %s\n", finding.c_str());
    std::printf("soak_resume: the lives, the last one's start judged above:\n");
    for (const Life& life : lives)
        std::printf("soak_resume:   %s\n", LifeLine(life).c_str());
    std::printf("soak_resume: the run's folder is kept: %s (a tmpfs on its data/quorvane stays mounted)\n", run.c_str());
    const Life& last = lives.back();
    const std::string output = Slurp(run + "/worker-" + std::to_string(last.number) + ".out");
    if (!output.empty())
        std::printf("soak_resume: the last worker's output:\n%s\n", output.c_str());
    std::fflush(stdout);
    return 1;
}

int Run(int kills, std::uint32_t seed)
{
    std::string folder = (std::filesystem::temp_directory_path() / "soak-resume-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("soak_resume: the run's folder");
        return 2;
    }
    const std::string run = folder;
    // The game's data, settings and home folders are the run's own.
    const std::vector<std::string> env{"XDG_DATA_HOME=" + FolderOf(run, "data"), "XDG_CONFIG_HOME=" + FolderOf(run, "config"),
                                       "HOME=" + FolderOf(run, "home")};
    for (const char* name : {"data", "config", "home"})
        std::filesystem::create_directories(FolderOf(run, name));
    const std::string gameFolder = FolderOf(run, "data/quorvane");
    std::filesystem::create_directories(gameFolder);
    const bool smallDisk = MountSmallDisk(gameFolder);
    std::printf(smallDisk ? "soak_resume: the data folder is a 2 MiB tmpfs, full in one life of five\n"
                          : "soak_resume: no tmpfs could be mounted (root is needed): no life on a full disk\n");
    std::printf("soak_resume: %d kills from seed %u in %s\n", kills, seed, run.c_str());
    std::fflush(stdout);

    std::mt19937 random(seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    ResumeJudge judge;
    InFlight pending;
    std::vector<Life> lives;
    std::map<std::string, long> phases;
    int fullLives = 0;
    int killed = 0;
    int closed = 0;
    const auto start = Clock::now();
    for (int number = 0; killed < kills; ++number) {
        Life life;
        life.number = number;
        life.seed = seed + std::uint32_t(number);
        // One life in six closes its window after a few events; the rest are
        // killed, one in eight of those counting from its start, so that
        // kills land in the start too (the saved game read, resumed, saved).
        if (uniform(0, 5) == 0)
            life.closeAfter = uniform(0, 40);
        else if ((life.early = uniform(0, 7) == 0))
            life.killAt = uniform(0, 1500);
        else
            life.killAt = uniform(0, 900);
        const std::string output = run + "/worker-" + std::to_string(number) + ".out";
        // Not the first life: the disk fills after a game is on it.
        life.full = smallDisk && number > 0 && uniform(0, 4) == 0;
        const std::string gameFile = gameFolder + "/game.json";
        const std::string before = Slurp(gameFile);
        std::vector<std::string> lifeEnv = env;
        // The record goes off the disk for the life: "Statistik löschen"
        // would make room on it.
        const std::string recordFile = gameFolder + "/results.txt";
        std::string record;
        if (life.full) {
            record = Slurp(recordFile);
            std::filesystem::remove(recordFile);
            Fill(gameFolder);
            lifeEnv.push_back("SOAK_FULL_DISK=1");
        }
        const auto born = Clock::now();
        const pid_t pid = Spawn({"--worker", run, std::to_string(number), std::to_string(life.seed), std::to_string(life.closeAfter)},
                                lifeEnv, output);
        if (pid < 0) {
            std::perror("soak_resume: spawn");
            return 2;
        }
        const std::string report = run + "/resumed-" + std::to_string(number) + ".txt";
        bool ended = false;
        if (life.closeAfter >= 0) {
            ended = WaitUntil(pid, born + std::chrono::seconds(CloseSeconds), life.status);
        } else {
            Clock::time_point from = born;
            if (!life.early) {
                // Counted from its report, once it is there.
                struct stat info {};
                while (stat(report.c_str(), &info) != 0 && !(ended = WaitUntil(pid, Clock::now(), life.status)) &&
                       Clock::now() < born + std::chrono::seconds(StartSeconds))
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                from = Clock::now();
            }
            if (!ended)
                ended = WaitUntil(pid, from + std::chrono::milliseconds(life.killAt), life.status);
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &life.status, 0);
        }
        life.ms = Ms(Clock::now() - born);
        life.phase = Slurp(PhasePath(run, number)).c_str()[0];
        const bool wasKilled = WIFSIGNALED(life.status) && WTERMSIG(life.status) == SIGKILL;
        lives.push_back(life);

        std::vector<std::string> findings;
        if (life.closeAfter >= 0 && wasKilled)
            findings.push_back("the worker did not close its window within " + std::to_string(CloseSeconds) + " s");
        else if (!wasKilled && !(WIFEXITED(life.status) && WEXITSTATUS(life.status) == 0))
            findings.push_back("the worker ended with status " + std::to_string(life.status) + " (see its output below)");
        if (wasKilled) {
            ++killed;
            ++phases[PhaseName(life.phase)];
        } else {
            ++closed;
        }
        pending.lifeMs += life.ms;
        ResumedGame resumed;
        if (life.full) {
            // Nothing reached the full disk: the file is the last one written
            // with success, byte for byte, and the worker was told once. The
            // next life is judged against the last one that had room.
            ++fullLives;
            lives.back().note = ", on the full disk";
            if (findings.empty() && Slurp(gameFile) != before)
                findings.push_back("the game file changed on the full disk (" + std::to_string(before.size()) + " bytes before, " +
                                   std::to_string(Slurp(gameFile).size()) + " after)");
            if (findings.empty() && ReadResumed(run, number, resumed)) {
                std::size_t told = 0;
                for (std::size_t at = 0; (at = resumed.messages.find("kann gerade nicht", at)) != std::string::npos; ++at)
                    ++told;
                if (told != 1)
                    findings.push_back("the start on the full disk said " + std::to_string(told) +
                                       " times that it cannot save: " + resumed.messages);
            }
            std::filesystem::remove(gameFolder + "/filler");
            std::filesystem::remove(recordFile);
            if (!record.empty())
                std::ofstream(recordFile, std::ios::binary) << record;
        } else if (findings.empty() && ReadResumed(run, number, resumed)) {
            findings = judge.Resumed(resumed, pending);
            if (findings.empty())
                findings = judge.Replay(CompleteLines(LogPath(run, number)));
            // What the next start may find in flight: this worker's event
            // after its last one done.
            pending = {};
            pending.killed = wasKilled;
            // Its clock ran from its start on: the next start's time may hold all of it.
            pending.lifeMs = life.ms;
            if (wasKilled) {
                long done = -1;
                for (const std::string& line : CompleteLines(LogPath(run, number)))
                    if (line.rfind("event ", 0) == 0)
                        done = std::stol(line.substr(6));
                const EventList events = Generate(life.seed, EventsPerLife);
                if (done + 1 < long(events.size())) {
                    pending.hasEvent = true;
                    pending.event = events[std::size_t(done + 1)];
                    lives.back().note = ", in event " + std::to_string(done + 1) + ": " + Describe(pending.event);
                }
            }
        } else if (findings.empty()) {
            // Killed in its start, before its report: it wrote no log, and
            // what it may have saved is the start's own (SoakResume.h).
            if (std::filesystem::exists(LogPath(run, number)))
                findings.push_back("a worker that never reported its start has a log");
            else if (!wasKilled)
                findings.push_back("a worker that closed never reported its start");
            lives.back().note = ", before its report";
        }
        if (!findings.empty())
            return Fail(lives, seed, kills, findings, run);
        if (killed > 0 && killed % std::max(1, kills / 10) == 0 && wasKilled) {
            std::printf("soak_resume: %d of %d kills, %.0f s\n", killed, kills, double(Ms(Clock::now() - start)) / 1000);
            std::fflush(stdout);
        }
    }
    const double seconds = double(Ms(Clock::now() - start)) / 1000;
    // A kill in a save leaves the save's unfinished file beside the game's.
    int leftOver = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(run, "data/quorvane")))
        leftOver += entry.path().filename().string().rfind("game.json.", 0) == 0;
    std::printf("soak_resume: %zu workers, %d killed and %d closed, in %.1f s (seeds %u..%u): every start judged, no finding\n",
                lives.size(), killed, closed, seconds, seed, seed + std::uint32_t(lives.size()) - 1);
    for (const auto& [phase, n] : phases)
        std::printf("soak_resume:   killed in %-36s %ld\n", phase.c_str(), n);
    for (const auto& [what, n] : judge.Counts())
        std::printf("soak_resume:   %-46s %ld\n", what.c_str(), n);
    std::printf("soak_resume:   unfinished saves left in the data folder     %d\n", leftOver);
    std::printf("soak_resume:   lives on the full disk, the file unchanged   %d\n", fullLives);
    std::fflush(stdout);
    if (smallDisk)
        UnmountSmallDisk(gameFolder);
    std::filesystem::remove_all(run);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "--worker")
        return Worker(argc, argv, args[1], int(Number(args[2].c_str(), 0)), std::uint32_t(Number(args[3].c_str(), 0)),
                      int(Number(args[4].c_str(), -1)));
    if (args.size() > 2 || (!args.empty() && args[0].rfind("--", 0) == 0)) {
        std::fprintf(stderr, "usage: soak_resume [kills] [seed]\n");
        return 2;
    }
    const int kills = int(Number(args.size() > 0 ? args[0].c_str() : std::getenv("SOAK_RESUME_KILLS"), 20));
    const auto clockSeed = std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
    const auto seed = std::uint32_t(Number(args.size() > 1 ? args[1].c_str() : std::getenv("SOAK_SEED"), clockSeed));
    if (kills < 1) {
        std::fprintf(stderr, "soak_resume: the number of kills must be positive\n");
        return 2;
    }
    return Run(kills, seed);
}
