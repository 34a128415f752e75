// The game file: saving a 10 x 9 game (40 dominoes on the board, 30 marks set
// on the way, 200 steps in its record) into a private folder, and loading it:
// reading the file, checking it and replaying the record into a game.
// Medians over many runs, beside their targets.
//
// A save costs the game's thread a snapshot of the record (its steps shared,
// not copied) and its hand-over to the writer's thread (store/GameWriter.h);
// that is the figure against the target. Beside it, for information: the
// snapshot alone, a whole copy of the record, the record as JSON text, and
// the writer's whole work, text and QSaveFile's write and commit (with its
// sync to disk), from the hand-over until Flush returns.
//
// bench_saved_game [runs, default 400]
// bench_saved_game --write FILE: only writes that game to FILE (for bench/startup)

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/GameWriter.h"
#include "model/Game.h"
#include "model/SavedGame.h"

namespace {
double Millis(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 30 marks on a free board, 40 dominoes of the hidden tiling (which take
// some marks with them), then the last one taken off and laid back until the
// record holds 200 steps.
void Play(TGame& game)
{
    game.NewGame(9, TLevel::None);
    int marks = 0;
    for (std::int32_t r = 1; r <= game.Position().Rows && marks < 30; r += 2)
        for (std::int32_t c = 1; c < game.Position().Cols && marks < 30; ++c)
            marks += game.ToggleMark({c, r}, {c + 1, r}).Changed() ? 1 : 0;
    const std::vector<TPlacement> tiling = game.Puzzle().Tiling;
    for (int i = 0; i < 40; ++i)
        game.Lay(tiling[static_cast<std::size_t>(i)].Anchor, tiling[static_cast<std::size_t>(i)].Partner);
    while (game.UndoSteps() < 200) {
        game.TakeOff(tiling[39].Anchor);
        game.Lay(tiling[39].Anchor, tiling[39].Partner);
    }
}

bool Save(const TGame& game, const QString& path)
{
    TGameWriter writer(path);
    writer.Write(game.Snapshot());
    return writer.Flush();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        ClockRandom random(2026);
        TGame game(random);
        Play(game);
        return Save(game, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = folder.filePath(QStringLiteral("game.json"));

    ClockRandom random(2026);
    TGame game(random);
    Play(game);
    std::printf("a 10 x 9 game: %d dominoes, %d steps (%d marks set on the way), %lld bytes\n",
                static_cast<int>(game.Position().Laid.size()), static_cast<int>(game.UndoSteps()), 30,
                static_cast<long long>(WriteSavedGame(game.Record()).size()));

    std::vector<double> snapshots, copying, writing, handing, saving, loading;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const TGameSnapshot snapshot = game.Snapshot();
        snapshots.push_back(Millis(start, std::chrono::steady_clock::now()));
        if (snapshot.Steps.size() != 200)
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const TGameRecord record = game.Record();
        copying.push_back(Millis(start, std::chrono::steady_clock::now()));
        if (record.Steps.size() != 200)
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray bytes = WriteSavedGame(game.Record());
        writing.push_back(Millis(start, std::chrono::steady_clock::now()));
        if (bytes.isEmpty())
            return 1;
    }
    {
        TGameWriter writer(path);
        for (int i = 0; i < runs; ++i) {
            // Each step finds the writer idle, as a player's steps do.
            const auto start = std::chrono::steady_clock::now();
            writer.Write(game.Snapshot());
            const auto handed = std::chrono::steady_clock::now();
            if (!writer.Flush())
                return 1;
            handing.push_back(Millis(start, handed));
            saving.push_back(Millis(handed, std::chrono::steady_clock::now()));
        }
    }
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const std::optional<TGameRecord> record = ReadSavedGame(file.read(MaxSavedGameBytes + 1));
        ClockRandom other(7);
        TGame resumed(other);
        if (!record || !resumed.Resume(*record))
            return 1;
        loading.push_back(Millis(start, std::chrono::steady_clock::now()));
    }
    std::printf("save on the game's thread (a snapshot of the record, handed to the writer): median %.4f ms, target <= 1 ms\n",
                Median(handing));
    std::printf("  the snapshot alone: median %.4f ms (a whole copy of the record: %.4f ms)\n", Median(snapshots),
                Median(copying));
    std::printf("  the record as JSON text alone: median %.3f ms\n", Median(writing));
    std::printf("  the writer's thread (JSON, QSaveFile write and commit): median %.3f ms\n", Median(saving));
    std::printf("load (read, check, replay into a game): median %.3f ms, target <= 5 ms\n", Median(loading));
    return 0;
}
