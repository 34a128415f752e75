// libFuzzer's target for the game file's loader: any bytes go through what
// the start does with a saved game (read, check, replay into a game). It must
// not crash, hang or leak (the sanitizers watch), and what it takes must be a
// game: as many dominoes counted as lie on the board, and a record that
// saves and reads back the same. A file it refuses leaves the game as it was.
//
//     fuzz_saved_game [libFuzzer's options] [CORPUS...]

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/Random.h"
#include "model/SavedGame.h"

namespace {
[[noreturn]] void Found(const char* what)
{
    std::fprintf(stderr, "fuzz_saved_game: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ClockRandom random(1);
    TGame game(random);
    game.NewGame(4, TLevel::None);
    const std::vector<std::int32_t> before = game.Puzzle().Numbers;
    const TLoadedGame loaded = LoadSavedGame(bytes, game);
    if (!loaded.Resumed) {
        if (game.Puzzle().Numbers != before || game.Placed() != 0 || game.UndoSteps() != 0)
            Found("a file that was not taken changed the game");
        return 0;
    }
    if (loaded.Unusable || !loaded.Record)
        Found("a game was resumed from a file called unusable");
    if (game.Placed() != static_cast<std::int32_t>(game.Position().Laid.size()))
        Found("the count of dominoes is not what lies on the board");
    if (game.Record() != *loaded.Record)
        Found("the resumed game's record is not the file's");
    const std::optional<TGameRecord> again = ReadSavedGame(WriteSavedGame(game.Record()));
    if (!again || *again != game.Record())
        Found("a resumed game does not save and read back the same");
    return 0;
}
