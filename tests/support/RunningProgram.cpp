#include "RunningProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace {

// Whether a process of the group still runs. A zombie ran out already; whoever adopted it may be slow to reap
// it.
bool GroupRuns(qint64 group) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid pgrp ...; the name may hold blanks and parentheses, so read after the last
        // ")".
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

} // namespace

RunningProgram::RunningProgram() {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setChildProcessModifier([] { setpgid(0, 0); });
}

RunningProgram::~RunningProgram() {
    End();
}

bool RunningProgram::Start(const QString& program, const QStringList& arguments) {
    process_.start(program, arguments);
    if (!process_.waitForStarted(10000))
        return false;
    group_ = process_.processId();
    return true;
}

bool RunningProgram::End() {
    if (group_ == 0)
        return true;
    ::kill(-pid_t(group_), SIGKILL);
    process_.waitForFinished(10000);
    // What the program started is no child of ours to wait for: it is gone when the group is empty.
    const QDeadlineTimer deadline(10000);
    while (GroupRuns(group_)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    group_ = 0;
    return true;
}
