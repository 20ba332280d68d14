#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A program that a test starts and that must not outlive it. It runs in a process group of its own, so that
// when it goes out of scope (the test passed, failed or stopped at an assertion) the program and everything
// it started, through wrappers such as setpriv or a fork, are killed and waited for.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Starts the program; false when it did not start within ten seconds.
    bool Start(const QString& program, const QStringList& arguments);
    // Kills the whole group and waits until none of it is left; true when it is gone.
    bool End();

    QProcess& Process() { return process_; }
    // The process group: the started program's id, 0 before the start and after the end.
    qint64 Group() const { return group_; }

private:
    QProcess process_;
    qint64 group_ = 0;
};
