#pragma once
// Where the game is kept between starts: one file in the application's data
// folder, written after every step with QSaveFile (a crash while writing
// leaves the last good file), read and checked at start. A file that cannot
// be used is moved aside, byte for byte, and the player is told once; a file
// that cannot be written lets play go on, and the player is told once.

#include <QString>

class TGame;

class TGameStore {
public:
    // The file in QStandardPaths::AppDataLocation (set the application's name first).
    static QString DefaultPath();

    explicit TGameStore(QString path = DefaultPath());

    // The first game of a start: the saved one resumed when it is unfinished,
    // else a new puzzle of its size and level (newGame: a new puzzle in any
    // case, the unfinished one resumed first and left for it, as a new
    // puzzle leaves it in play). A file that does not read, check or replay
    // is moved aside with the message. From then on the game is saved after
    // every step.
    void Start(TGame& game, bool newGame = false);

    // Writes the game's whole record now; false when it could not be written.
    bool Save(const TGame& game);

    const QString& Path() const { return path_; }
    // Where an unusable file was moved to at the start, or empty.
    const QString& MovedTo() const { return movedTo_; }

private:
    // Moves the file aside under a dated name and says so; the new name.
    QString MoveAside();

    QString path_;
    QString movedTo_;
    bool toldWriteFailure_ = false;
    // An unusable file that could not be moved aside is never written over.
    bool keepOff_ = false;
};
