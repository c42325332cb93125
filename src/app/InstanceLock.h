#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// One running trainer per data folder. Two programs on one bank would each keep a connection
// and a write-ahead log of their own and could undo each other's writes; the second one to
// start therefore asks the first to show its window and ends.
//
// The lock is a file in the folder, "RoadQuiz.lock", holding the owner's process id: a lock
// left by a program that was killed is taken over. Where the folder cannot be written (a
// read-only bank), no lock can be made and nothing can be written either, so the program runs.
class InstanceLock : public QObject {
    Q_OBJECT
public:
    enum class State { Owner, OtherRunning, Unlocked };

    explicit InstanceLock(const QString &folder, QObject *parent = nullptr);
    ~InstanceLock() override;

    State state() const { return state_; }
    // For a second program: asks the running one to bring its window forward. False when it
    // could not be reached.
    bool askOwnerToShow();

signals:
    // Another program on this folder asked for the window (owner only).
    void showRequested();

private:
    static QString serverName(const QString &folder);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
    State state_ = State::Unlocked;
};
