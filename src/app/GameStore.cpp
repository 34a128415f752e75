#include "app/GameStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/Game.h"
#include "model/SavedGame.h"
#include "platform/Dialogs.h"

QString TGameStore::DefaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("game.json"));
}

TGameStore::TGameStore(QString path)
    : path_(std::move(path)),
      // Told on the writer's thread; shown on the game's, once, between steps.
      writer_(path_,
              [this](std::uint64_t, bool written) {
                  if (!written)
                      QMetaObject::invokeMethod(&context_, [this] { TellWriteFailure(); }, Qt::QueuedConnection);
              })
{
    // A window closed, or the application told to quit: what waits is written.
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, &context_, [this] { Flush(); });
}

void TGameStore::Start(TGame& game, bool newGame)
{
    // From here on every step is saved, the first game's start among them.
    waitForSave_ = true;
    game.WhenSaving([this, &game] { Save(game); });
    QFile file(path_);
    if (!file.exists())
        return;
    // Never more than a game can be: a huge file is not read into memory.
    const bool readable = file.open(QIODevice::ReadOnly) && file.size() <= MaxSavedGameBytes;
    const QByteArray bytes = readable ? file.read(MaxSavedGameBytes + 1) : QByteArray();
    // Closed before the game resumes and is saved: Windows does not replace a file that is open.
    file.close();
    TLoadedGame loaded;
    loaded.Unusable = true;
    if (readable)
        loaded = LoadSavedGame(bytes, game);
    if (loaded.Unusable) {
        // Nothing of it is trusted, and the window deals as it does at first.
        MoveAside();
        return;
    }
    // Replaced at the start (newGame): the unfinished game is on the board for
    // a moment and left for the new puzzle, as in play, so that the record of
    // results has its line if it was started.
    if (loaded.Resumed && !newGame)
        return;
    // The size and level chosen last, in any case.
    game.NewGame(loaded.Record->Puzzle.Rows, loaded.Record->Puzzle.Level);
}

QString TGameStore::MoveAside()
{
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH.mm.ss"));
    QString aside;
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + stamp +
                                    (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".bad.") +
                                    info.suffix());
    // Renamed, byte for byte; where it cannot be, it stays and is not written over.
    if (!QFile::rename(path_, aside)) {
        aside = path_;
        toldWriteFailure_ = true;
        keepOff_ = true;
    }
    movedTo_ = aside;
    ShowMessage(QCoreApplication::translate("TGameStore", "Das gespeicherte Spiel konnte nicht gelesen werden; es liegt jetzt unter %1.")
                    .arg(QDir::toNativeSeparators(aside)));
    return aside;
}

std::uint64_t TGameStore::Save(const TGame& game)
{
    if (keepOff_)
        return 0;
    const std::uint64_t number = writer_.Write(game.Snapshot());
    // The game of a start is on disk, or the player is told it cannot be,
    // before the window shows.
    if (waitForSave_) {
        waitForSave_ = false;
        if (!writer_.Flush())
            TellWriteFailure();
    }
    return number;
}

bool TGameStore::Flush()
{
    return !keepOff_ && writer_.Flush();
}

void TGameStore::TellWriteFailure()
{
    if (toldWriteFailure_)
        return;
    toldWriteFailure_ = true;
    ShowMessage(QCoreApplication::translate("TGameStore", "Das Spiel kann nicht unter %1 gespeichert werden. Du kannst weiterspielen, doch beim "
                                                          "nächsten Start kommt es nicht wieder.")
                    .arg(QDir::toNativeSeparators(path_)));
}
