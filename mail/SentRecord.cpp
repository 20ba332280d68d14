/*
 * Keeps the sent-mail record as a tab-separated text file. Add reads the current entries through
 * Entries, keeps the newest ones and rewrites the whole file with the new line at its end. Text
 * formats the newest entries for display. Field strips each value of tabs and line breaks, so
 * every written line splits back into exactly four fields.
 */
#include "SentRecord.h"

#include "ArrivalCheck.h"
#include "ModFileOps.h"

namespace {

constexpr int kKeptEntries = 1000;

// A field holds no tab or line break of its own.
QString Field(QString text) {
    // Tab, CR and LF are Other_Control characters, so they become blanks along with the Unicode
    // line and paragraph separators.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = ' ';
    }
    return text;
}

QByteArray Line(const SentMail& mail) {
    return (mail.when.toUTC().toString(Qt::ISODate) + '\t' + Field(mail.recipients.join(", ")) + '\t' +
            Field(mail.subject) + '\t' + QString::number(mail.size) + '\n')
        .toUtf8();
}

} // namespace

bool SentRecord::Add(const SentMail& mail) const {
    QByteArray text;
    // At most kKeptEntries - 1 old entries stay beside the new one: with 1000 read, copying starts
    // at index 1, so 999 plus the new one make 1000; lines that Entries skipped are dropped from
    // the rewritten file.
    const QList<SentMail> entries = Entries();
    // The oldest go when the record grows long; a file written whole keeps it whole.
    for (qsizetype i = std::max<qsizetype>(0, entries.size() - kKeptEntries + 1); i < entries.size(); ++i)
        text += Line(entries[i]);
    return WriteTextFile(file_, text + Line(mail));
}

QList<SentMail> SentRecord::Entries() const {
    QList<SentMail> entries;
    for (const QByteArray& line : ReadWholeFile(file_).text.split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split('\t');
        // A line with another count of fields, an unreadable date or a non-numeric size is left
        // out.
        if (fields.size() != 4)
            continue;
        SentMail mail;
        mail.when = QDateTime::fromString(fields[0], Qt::ISODate);
        mail.recipients = fields[1].split(", ", Qt::SkipEmptyParts);
        mail.subject = fields[2];
        bool number = false;
        mail.size = fields[3].toLongLong(&number);
        if (mail.when.isValid() && number)
            entries.append(mail);
    }
    return entries;
}

QString SentRecord::Text(int count) const {
    const QList<SentMail> entries = Entries();
    QStringList lines;
    // Walks from the end so the newest come first; a count of zero or less gives an empty text.
    for (qsizetype i = entries.size() - 1; i >= 0 && lines.size() < count; --i) {
        const SentMail& mail = entries[i];
        lines.append(mail.when.toLocalTime().toString("yyyy-MM-dd hh:mm") + "   to " +
                     mail.recipients.join(", ") + "   \"" + mail.subject + "\"   " +
                     // A one-line test would show as "0 KB".
                     (mail.size < 1024 ? QString::number(mail.size) + " bytes" : SizeForPeople(mail.size)));
    }
    return lines.join('\n');
}
