#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One message that went out.
struct SentMail {
    QDateTime when;
    QStringList recipients;
    QString subject;
    qint64 size = 0; // bytes as sent
};

// The record of what was sent, a line a message in a text file of the data folder (tab-separated: the date
// in ISO 8601 UTC, the recipients joined by ", ", the subject, the size in bytes).
class SentRecord {
public:
    explicit SentRecord(QString file) : file_(std::move(file)) {}
    // The record's file in the data folder (AppFolders::DataFolder).
    static QString FileIn(const QString& dataFolder) { return dataFolder + "/sent-mail.txt"; }

    // False when the file could not be written; the record then keeps what it held.
    bool Add(const SentMail& mail) const;
    // Oldest first; lines that cannot be read are skipped.
    QList<SentMail> Entries() const;
    // The newest `count` entries, newest first, a line each, for people.
    QString Text(int count) const;

private:
    QString file_;
};
