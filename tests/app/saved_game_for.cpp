// Writes the saved game of a code's puzzle with its first dominoes laid, as
// the game would have saved it: the fault scripts start the real game on it
// and check that those dominoes survive what they do.
//
//     saved_game_for CODE DOMINOES FILE

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "model/Code.h"
#include "model/Game.h"
#include "model/Random.h"
#include "model/SavedGame.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    const TCodeCheck code = ReadCode(argv[1]);
    const int dominoes = QByteArray(argv[2]).toInt();
    if (!code.Accepted() || dominoes < 0 || static_cast<std::size_t>(dominoes) > code.Covering.size())
        return 2;
    ClockRandom random(1);
    TGame game(random);
    TPuzzleData puzzle;
    puzzle.Rows = code.Rows;
    puzzle.Numbers = code.Numbers;
    puzzle.Tiling = code.Covering;
    game.StartPuzzle(puzzle);
    for (int i = 0; i < dominoes; ++i)
        game.Lay(code.Covering[static_cast<std::size_t>(i)].Anchor, code.Covering[static_cast<std::size_t>(i)].Partner);
    QFile file(QString::fromLocal8Bit(argv[3]));
    const QByteArray text = WriteSavedGame(game.Snapshot().Record());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return 1;
    return 0;
}
