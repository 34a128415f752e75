#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <utility>

#ifdef QUORVANE_HANDOVER
#include <QLocalServer>
#include <QLocalSocket>
#else
// Without Qt Network (a Qt built without it) the folder is still held: a
// second start never writes, it only cannot hand over.
class QLocalServer {};
#endif

namespace {
// How long a second start waits for the running game to take its request:
// enough for a game busy dealing a puzzle, short enough to be read as no answer.
constexpr int AnswerMs = 5000;
} // namespace

QByteArray TSingleInstance::ShowRequest()
{
    return QByteArrayLiteral("show");
}

QByteArray TSingleInstance::PuzzleRequest(const QString& code)
{
    return "puzzle " + code.toUtf8();
}

QByteArray TSingleInstance::DailyRequest(const QString& date)
{
    return "daily " + date.toUtf8();
}

QByteArray TSingleInstance::NewGameRequest()
{
    return QByteArrayLiteral("new-game");
}

TSingleInstance::TSingleInstance(QString dataFolder)
    : folder_(std::move(dataFolder)), lock_(QDir(folder_).filePath(QStringLiteral("quorvane.lock")))
{
    // Only a lock whose process is gone is stale, however old it is.
    lock_.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::ServerName(const QString& dataFolder)
{
    QString path = QDir(dataFolder).absolutePath();
    const QString canonical = QDir(dataFolder).canonicalPath();
    if (!canonical.isEmpty())
        path = canonical;
#ifdef Q_OS_WIN
    // One folder however its name is spelled.
    path = path.toLower();
#endif
    // Letters and digits only: a valid socket name in the temporary folder
    // and a valid pipe name under \\.\pipe\ alike.
    return QStringLiteral("quorvane-") +
           QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool TSingleInstance::TryLock()
{
    QDir().mkpath(folder_);
    return lock_.tryLock(0);
}

void TSingleInstance::ClaimAhead()
{
    if (!ahead_.valid())
        ahead_ = std::async(std::launch::async, [this] { return TryLock(); });
}

TSingleInstance::TClaim TSingleInstance::Claim(const QByteArray& request)
{
    if (ahead_.valid() ? ahead_.get() : TryLock()) {
        Listen();
        return TClaim::Owner;
    }
    // A lock under this very process's number is a killed game's: numbers
    // come again (Wine gives a restarted prefix's processes the same ones),
    // and this process is not that game.
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &application)
        && pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName()
        && lock_.removeStaleLockFile() && lock_.tryLock(0)) {
        Listen();
        return TClaim::Owner;
    }
    // A folder where no lock can be made (read-only): held by no one as far
    // as can be known, unless a game answers on its name.
    const bool held = lock_.error() == QLockFile::LockFailedError;
#ifdef QUORVANE_HANDOVER
    QLocalSocket socket;
    QDeadlineTimer deadline(held ? AnswerMs : 300);
    // The game that holds the lock may still be starting, before it listens.
    bool listened = false;
    for (;;) {
        socket.connectToServer(ServerName(folder_));
        if (socket.waitForConnected(200))
            break;
        listened = listened || (socket.error() != QLocalSocket::ServerNotFoundError &&
                                socket.error() != QLocalSocket::ConnectionRefusedError);
        if (deadline.hasExpired()) {
            // A game listens the moment it holds the lock; a lock that no
            // one has listened for all this time is a killed game's whose
            // number now belongs to another process (Wine, started anew,
            // hands the same numbers out again).
            if (held && !listened && lock_.removeStaleLockFile() && lock_.tryLock(0)) {
                Listen();
                return TClaim::Owner;
            }
            return Unanswered(held);
        }
        QThread::msleep(100);
    }
    socket.write(request + '\n');
    socket.flush();
    while (!socket.canReadLine() && !deadline.hasExpired())
        socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    if (socket.canReadLine() && socket.readLine().trimmed() == "ok")
        return TClaim::HandedOver;
    return Unanswered(held);
#else
    Q_UNUSED(request);
    return Unanswered(held);
#endif
}

TSingleInstance::TClaim TSingleInstance::Unanswered(bool held)
{
    // A game that was ending (its window closed, its last save on the way)
    // answers no more, and lets go of the folder a moment later.
    if (!held || lock_.tryLock(0)) {
        Listen();
        return TClaim::Owner;
    }
    return TClaim::NoAnswer;
}

bool TSingleInstance::Listen()
{
#ifdef QUORVANE_HANDOVER
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(folder_);
    // A socket left by a killed game: this start holds the lock, so no game
    // listens on it any more.
    if (!server_->listen(name) && QLocalServer::removeServer(name) && !server_->listen(name))
        return false;
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray request = socket->readLine().trimmed();
                // Answered when taken: the second start may end, the request is this game's.
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
                Take(request);
            });
        }
    });
    return true;
#else
    return false;
#endif
}

void TSingleInstance::Serve(std::function<void(const QByteArray& request)> asked)
{
    asked_ = std::move(asked);
    for (const QByteArray& request : std::exchange(early_, {}))
        asked_(request);
}

void TSingleInstance::Take(const QByteArray& request)
{
    if (asked_)
        asked_(request);
    else
        early_.push_back(request);
}
