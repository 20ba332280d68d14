/*
 * Checks that SentRecord appends each send to a file in a given folder and reads the entries back
 * oldest first. Text(n) must render them newest first, with at most n lines. A second test writes
 * the file by hand to show that unreadable lines are dropped while well-formed lines and later
 * additions still work.
 */
#include "SentRecord.h"

#include "ModFileOps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SentRecord, KeepsEachSendInOrderAndShowsTheNewestFirst) {
    QTemporaryDir dir;
    const SentRecord record(SentRecord::FileIn(dir.path()));
    EXPECT_EQ(record.Text(10), "");
    const QDateTime first(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);
    // The size 2048 is expected to show as "2 KB" below, while 12 shows as "12 bytes".
    ASSERT_TRUE(record.Add({first, {"ben@example.org"}, "Grüße 🎂", 2048}));
    // A subject with a tab and a line break stays one line of the record.
    ASSERT_TRUE(record.Add({first.addDays(1), {"cara@example.org"}, "one\ttwo\nthree", 12}));
    const QList<SentMail> entries = record.Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].when, first);
    EXPECT_EQ(entries[0].recipients, QStringList{"ben@example.org"});
    EXPECT_EQ(entries[0].subject, "Grüße 🎂");
    EXPECT_EQ(entries[0].size, 2048);
    // The tab and the line break each become one space, which keeps the record's one-line-per-send
    // form.
    EXPECT_EQ(entries[1].subject, "one two three");
    const QStringList lines = record.Text(10).split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("to cara@example.org")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("12 bytes")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\"Grüße 🎂\"")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("2 KB")) << lines[1].toStdString();
    // Text(1) keeps only the newest entry.
    EXPECT_EQ(record.Text(1).split('\n').size(), 1);
}

TEST(SentRecord, ADamagedLineIsSkippedAndTheRestKept) {
    QTemporaryDir dir;
    const QString file = SentRecord::FileIn(dir.path());
    // The first line has no fields and the second has a non-numeric size, so only the third is
    // expected to survive.
    ASSERT_TRUE(WriteTextFile(file, "garbage\n2024-05-01T09:30:00Z\tben@example.org\tHi\tnot a number\n"
                                    "2024-05-02T09:30:00Z\tben@example.org\tHello\t10\n"));
    const SentRecord record(file);
    ASSERT_EQ(record.Entries().size(), 1);
    EXPECT_EQ(record.Entries()[0].subject, "Hello");
    ASSERT_TRUE(record.Add({QDateTime::currentDateTimeUtc(), {"x@example.org"}, "Next", 5}));
    EXPECT_EQ(record.Entries().size(), 2);
}

} // namespace
