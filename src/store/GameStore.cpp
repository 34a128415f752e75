#include "store/GameStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/Game.h"
#include "model/SavedGame.h"
#include "platform/Dialogs.h"
#include "store/RegularFile.h"
#include "ui/text/SavingTexts.h"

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
                      QMetaObject::invokeMethod(
                          &context_, [this, failure = writer_.Failure()] { TellWriteFailure(failure); },
                          Qt::QueuedConnection);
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
    const TFileKind kind = KindOf(path_);
    if (kind == TFileKind::Missing)
        return;
    // Read only when it is a regular file, and never more than a game can be:
    // a FIFO, a device or a directory is set aside unopened, a huge file is
    // not read into memory. The file is closed before the game resumes and is
    // saved: Windows does not replace a file that is open.
    const std::optional<QByteArray> bytes =
        kind == TFileKind::Regular ? ReadRegularFile(path_, MaxSavedGameBytes) : std::nullopt;
    TLoadedGame loaded;
    loaded.Unusable = true;
    if (bytes)
        loaded = LoadSavedGame(*bytes, game);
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
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + stamp +
                                    (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".bad.") +
                                    info.suffix());
    // Renamed, byte for byte (a FIFO, a directory or a link as it is); where
    // it cannot be, it stays and is not written over, and the message says so.
    if (!RenameEntry(path_, aside)) {
        keepOff_ = true;
        movedTo_ = path_;
        ShowMessage(SavingTexts::NotMovedAside(QDir::toNativeSeparators(path_)));
        return path_;
    }
    movedTo_ = aside;
    ShowMessage(SavingTexts::MovedAside(QDir::toNativeSeparators(aside)));
    return aside;
}

std::uint64_t TGameStore::Save(const TGame& game)
{
    if (keepOff_)
        return 0;
    const std::uint64_t number = writer_.Write(game.Snapshot());
    if (!waitLater_)
        WaitForStart();
    return number;
}

void TGameStore::WaitForStart()
{
    // The game of a start is on disk, or the player is told it cannot be,
    // before the window shows.
    if (!waitForSave_ || keepOff_)
        return;
    waitForSave_ = false;
    if (!writer_.Flush())
        TellWriteFailure(writer_.Failure());
}

bool TGameStore::Flush()
{
    return !keepOff_ && writer_.Flush();
}

void TGameStore::TellWriteFailure(const QString& failure)
{
    // Once for each reason: a disk that fills again says nothing new, and a
    // write that succeeds says nothing at all.
    if (keepOff_ || toldFailures_.contains(failure))
        return;
    toldFailures_.insert(failure);
    ShowMessage(SavingTexts::CannotSave(QDir::toNativeSeparators(path_), failure));
}
