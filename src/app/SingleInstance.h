#pragma once
// One game per data folder. The first start holds the folder with a lock
// file in it (a lock left by a killed game is taken over) and listens on a
// local socket (a named pipe on Windows) whose name comes from the folder. A
// second start on the same folder hands its request to that game and ends:
// the running window comes to the front, or plays a code, or deals anew. So
// two windows never write over each other's saved game or record.

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <future>
#include <memory>

class QLocalServer;

class TSingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class TClaim {
        Owner,      // this start holds the folder and plays
        HandedOver, // the running game took the request: end, exit 0
        NoAnswer,   // the folder is held, and its game did not answer
    };

    // What a second start asks of the running game.
    static QByteArray ShowRequest();
    static QByteArray PuzzleRequest(const QString& code);
    static QByteArray NewGameRequest();
    // --puzzle-of-the-day: the puzzle of that date (YYYY-MM-DD).
    static QByteArray DailyRequest(const QString& date);

    explicit TSingleInstance(QString dataFolder);
    ~TSingleInstance() override;

    // Begins taking the folder's lock on a thread of its own (the folder is
    // made first), so that the lock's write to disk goes on beside the
    // application's start; Claim takes its outcome. Needs no application.
    void ClaimAhead();
    // Takes the folder, or hands request over to the game that holds it,
    // waiting for its answer a few seconds at most. Needs the application.
    TClaim Claim(const QByteArray& request);

    // The name of the local socket for the folder.
    static QString ServerName(const QString& dataFolder);
    const QString& Folder() const { return folder_; }

    // From now on the requests of later starts are told to asked, each as it
    // comes; those that came before (while the window was being made) first.
    void Serve(std::function<void(const QByteArray& request)> asked);

private:
    bool Listen();
    // No game answered: this start plays when the folder is free (again).
    TClaim Unanswered(bool held);
    void Take(const QByteArray& request);

    // The folder made and its lock tried once: ahead, or in Claim.
    bool TryLock();

    QString folder_;
    QLockFile lock_;
    // Whether ClaimAhead's try took the lock; waited for when it goes.
    std::future<bool> ahead_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const QByteArray&)> asked_;
    QList<QByteArray> early_;
};
