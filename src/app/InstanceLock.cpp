#include "app/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

InstanceLock::InstanceLock(const QString &folder, QObject *parent)
    : QObject(parent), folder_(QFileInfo(folder).canonicalFilePath()) {
    if (folder_.isEmpty()) folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(QStringLiteral("RoadQuiz.lock")));
    lock_->setStaleLockTime(0);  // held for the whole run; only a dead owner's lock is taken over
    if (lock_->tryLock(0)) {
        state_ = State::Owner;
        server_ = new QLocalServer(this);
        const QString name = serverName(folder_);
        QLocalServer::removeServer(name);  // a socket left by a program that was killed
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (server_->listen(name)) {
            connect(server_, &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket *s = server_->nextPendingConnection()) {
                    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                    s->disconnectFromServer();
                    emit showRequested();
                }
            });
        }
        return;
    }
    state_ = lock_->error() == QLockFile::LockFailedError ? State::OtherRunning : State::Unlocked;
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::askOwnerToShow() {
    QLocalSocket socket;
    socket.connectToServer(serverName(folder_));
    if (!socket.waitForConnected(2000)) return false;
    socket.waitForDisconnected(2000);
    return true;
}

QString InstanceLock::serverName(const QString &folder) {
    // One name per user and folder, short enough for a socket path.
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("roadquiz-") + QString::fromLatin1(digest);
}
