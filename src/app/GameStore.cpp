#include "app/GameStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/Game.h"
#include "model/SavedGame.h"
#include "platform/Dialogs.h"

QString TGameStore::DefaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("game.json"));
}

TGameStore::TGameStore(QString path) : path_(std::move(path)) {}

void TGameStore::Start(TGame& game, bool newGame)
{
    std::optional<TGameRecord> record;
    bool unusable = false;
    QFile file(path_);
    if (file.exists()) {
        // Never more than a game can be: a huge file is not read into memory.
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSavedGameBytes)
            unusable = true;
        else {
            record = ReadSavedGame(file.read(MaxSavedGameBytes + 1));
            unusable = !record;
        }
        file.close();
    }
    if (unusable)
        MoveAside();

    // From here on every step is saved, the first game's start among them.
    game.WhenRecorded([this, &game] { Save(game); });
    if (record && IsResumable(*record)) {
        if (!game.Resume(*record)) {
            // It read, but does not fit its puzzle or does not replay: nothing
            // of it is trusted, and the window deals as it does at first.
            MoveAside();
            return;
        }
        if (!newGame)
            return;
        // Replaced at the start: the unfinished game is on the board for a
        // moment and left for the new puzzle, as in play, so that the record
        // of results has its line if it was started.
    }
    // The size and level chosen last, in any case.
    if (record)
        game.NewGame(record->Puzzle.Rows, record->Puzzle.Level);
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

bool TGameStore::Save(const TGame& game)
{
    if (keepOff_)
        return false;
    QSaveFile file(path_);
    const bool saved = QDir().mkpath(QFileInfo(path_).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                       file.write(WriteSavedGame(game.Record())) >= 0 && file.commit();
    if (!saved && !toldWriteFailure_) {
        toldWriteFailure_ = true;
        ShowMessage(QCoreApplication::translate("TGameStore", "Das Spiel kann nicht unter %1 gespeichert werden. Du kannst weiterspielen, doch beim "
                       "nächsten Start kommt es nicht wieder.")
                        .arg(QDir::toNativeSeparators(path_)));
    }
    return saved;
}
