// The game file: saving a 10 x 9 game (40 dominoes on the board, 30 marks set
// on the way, 200 steps in its record) with QSaveFile into a private folder,
// and loading it: reading the file, checking it and replaying the record
// into a game. Medians over many runs, beside their targets.
//
// bench_saved_game [runs, default 400]
// bench_saved_game --write FILE: only writes that game to FILE (for bench/startup)

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    for (std::int32_t r = 1; r <= game.Rows && marks < 30; r += 2)
        for (std::int32_t c = 1; c < game.Cols && marks < 30; ++c)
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
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(WriteSavedGame(game.Record())) >= 0 && file.commit();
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

    std::vector<double> writing, saving, loading;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray bytes = WriteSavedGame(game.Record());
        writing.push_back(Millis(start, std::chrono::steady_clock::now()));
        if (bytes.isEmpty())
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!Save(game, path))
            return 1;
        saving.push_back(Millis(start, std::chrono::steady_clock::now()));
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
    std::printf("the record as JSON text alone: median %.3f ms\n", Median(writing));
    std::printf("save (record to JSON, QSaveFile write and commit): median %.3f ms, target <= 1 ms\n", Median(saving));
    std::printf("load (read, check, replay into a game): median %.3f ms, target <= 5 ms\n", Median(loading));
    return 0;
}
