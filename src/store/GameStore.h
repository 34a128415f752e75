#pragma once
// Who owns what in the store wing: the files of the data folder, every write
// checked and none replacing a good file with a broken one. The session
// (src/app/Session.h) owns the game's store and the record of results; the
// command line writes the sheet (PuzzleSheet.h). Nothing in src/ui opens one.
//
// Where the game is kept between starts: one file in the application's data
// folder, written after every step, read and checked at start. A file that
// cannot be used (not a regular file among them: it is never opened) is
// moved aside, byte for byte, and the player is told once; a file that
// cannot be written lets play go on, keeps what was last written, and the
// player is told once for each reason.
//
// A step does not wait for the disk: Save hands a copy of the game's record
// to the writer's thread (GameWriter.h), which writes the newest with
// QSaveFile, so a crash or a kill while writing leaves the last good file.
// The game of a start is on disk before the window shows (the program lets
// the window be built while it is written); what is still waiting is written
// when the application quits and when the store goes.

#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>

#include "store/GameWriter.h"

class TGame;

class TGameStore {
public:
    // The file in QStandardPaths::AppDataLocation (set the application's name first).
    static QString DefaultPath();

    // Made on the game's thread, where the messages are shown.
    explicit TGameStore(QString path = DefaultPath());

    // The first game of a start: the saved one resumed when it is unfinished,
    // else a new puzzle of its size and level (newGame: a new puzzle in any
    // case, the unfinished one resumed first and left for it, as a new
    // puzzle leaves it in play). A file that does not read, check or replay
    // is moved aside with the message. From then on the game is saved after
    // every step, and the first of those saves is waited for.
    void Start(TGame& game, bool newGame = false);
    // The first save after Start is not waited for as it is made, but by
    // WaitForStart: the caller does other work while it is written.
    void WaitForStartLater() { waitLater_ = true; }
    // Waits for the start's game to be on disk, or tells the player once
    // that it cannot be; nothing when that was waited for already.
    void WaitForStart();

    // Hands the game's whole record to the writer; the number of that
    // snapshot (counting from 1), or 0 when this store writes nothing (a file
    // it could not move aside). Returns at once.
    std::uint64_t Save(const TGame& game);
    // Waits until the newest snapshot handed over is on disk; false when its
    // write failed, or the store writes nothing. After Flush() returns true,
    // a kill loses nothing.
    bool Flush();
    // The number of the newest snapshot on disk, 0 while none is; a number
    // Save gave is on disk once Written() reaches it.
    std::uint64_t Written() const { return writer_.Written(); }

    const QString& Path() const { return path_; }
    // Where an unusable file was moved to at the start, or empty.
    const QString& MovedTo() const { return movedTo_; }

private:
    // Moves the file aside under a dated name and says so; the new name.
    QString MoveAside();
    // The message that the game cannot be saved, once for each reason the
    // system gives.
    void TellWriteFailure(const QString& failure);

    QString path_;
    QString movedTo_;
    QSet<QString> toldFailures_;
    // An unusable file that could not be moved aside is never written over.
    bool keepOff_ = false;
    // The first save after Start is waited for: as it is made, or later.
    bool waitForSave_ = false;
    bool waitLater_ = false;
    // Lives on the game's thread: the writer's failures are told there.
    QObject context_;
    TGameWriter writer_;
};
