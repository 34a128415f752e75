// The seed corpora of the libFuzzer targets, written at build time: saved
// games as the game writes them, of every size and every kind of step
// (fresh, played with and without the commands, solved, with the solution
// shown, reset, past the record's bound), and the puzzle codes of the suites.
//
//     fuzz_seeds GAMES_FOLDER CODES_FOLDER

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "CodeFixtures.h"
#include "PlayedGames.h"
#include "model/SavedGame.h"

namespace {
bool WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

struct Play {
    const char* name;
    int rows;
    int steps;
    bool commands;
};
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds GAMES_FOLDER CODES_FOLDER\n");
        return 2;
    }
    const QDir games(QString::fromLocal8Bit(argv[1]));
    const QDir codes(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(games.path()) || !QDir().mkpath(codes.path()))
        return 1;

    const Play plays[] = {{"fresh-5x4", 4, 0, true},      {"lays-and-marks-6x5", 5, 25, false},
                          {"every-step-7x6", 6, 120, true}, {"every-step-8x7", 7, 300, true},
                          {"every-step-9x8", 8, 80, true},  {"every-step-10x9", 9, 200, true},
                          {"past-the-bound-6x5", 5, 2500, false}};
    std::uint32_t seed = 1;
    for (const Play& play : plays) {
        ClockRandom random(seed);
        TGame game(random);
        game.NewGame(play.rows, TLevel::None);
        ClockRandom walk(seed + 100);
        for (int i = 0; i < play.steps; ++i)
            RandomStep(game, walk, play.commands);
        if (!WriteFile(games, QString::fromLatin1(play.name) + QStringLiteral(".json"), WriteSavedGame(game.Record())))
            return 1;
        ++seed;
    }
    // The ends of a game: solved by the player, the solution shown, reset.
    for (const char* end : {"solved-6x5", "solution-6x5", "reset-6x5", "undone-6x5"}) {
        ClockRandom random(seed++);
        TGame game(random);
        game.NewGame(5, TLevel::None);
        const std::vector<TPlacement> tiling = game.Puzzle().Tiling;
        for (const TPlacement& p : tiling)
            game.Lay(p.Anchor, p.Partner);
        const QString name = QString::fromLatin1(end);
        if (name.startsWith(QLatin1String("solution"))) {
            game.Undo();
            game.ShowSolution();
        } else if (name.startsWith(QLatin1String("reset")))
            game.Reset();
        else if (name.startsWith(QLatin1String("undone"))) {
            for (int i = 0; i < 5; ++i)
                game.Undo();
        }
        if (!WriteFile(games, name + QStringLiteral(".json"), WriteSavedGame(game.Record())))
            return 1;
    }
    int n = 0;
    for (const std::string& code : ValidCodes)
        if (!WriteFile(codes, QStringLiteral("valid-%1.txt").arg(++n), QByteArray::fromStdString(code)))
            return 1;
    if (!WriteFile(codes, QStringLiteral("uncoverable.txt"), QByteArray::fromStdString(UncoverableCode)))
        return 1;
    return 0;
}
