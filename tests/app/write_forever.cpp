// Writes games to a file with the game's writer for as long as it lives,
// one after another: three games of different sizes in turn, each waited
// for. The suite kills it at random moments and reads what is left.
//
//     write_forever FILE
// Prints "written" once the first game is on disk.

#include <QCoreApplication>
#include <cstdio>

#include "WrittenGames.h"
#include "store/GameWriter.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const std::vector<TGameSnapshot> games = WrittenGames();
    TGameWriter writer(QString::fromLocal8Bit(argv[1]));
    for (std::size_t i = 0;; ++i) {
        writer.Write(games[i % games.size()]);
        if (!writer.Flush())
            return 1;
        if (i == 0) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
