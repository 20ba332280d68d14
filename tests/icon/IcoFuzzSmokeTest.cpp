// A short run of the icon mask reader's fuzz target, seeded with icon files: no crash and no sanitizer
// report.
#include "IconPalette.h"
#include "ModIcons2.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteSeed(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray QtIcon(QImage::Format format) {
    QImage picture(32, 32, format);
    picture.fill(qRgba(200, 10, 10, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "ICO");
    return bytes;
}

TEST(IcoMaskReaderFuzz, ShortRunFindsNoCrash) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("corpus");
    QDir(dir.path()).mkpath("artifacts");
    IconPlanes planes = IconPlanes::Blank();
    PaintIconPixels(planes, {{0, 0}, {3, 4}}, 0x0000FF);
    WriteSeed(dir.filePath("corpus/editor.ico"), IconFileBytes(planes));
    WriteSeed(dir.filePath("corpus/alpha.ico"), QtIcon(QImage::Format_ARGB32));
    WriteSeed(dir.filePath("corpus/opaque.ico"), QtIcon(QImage::Format_RGB32));
    QProcess fuzzer;
    fuzzer.setWorkingDirectory(dir.path());
    fuzzer.setStandardInputFile(QProcess::nullDevice());
    fuzzer.setProcessChannelMode(QProcess::MergedChannels);
    fuzzer.start(PLS_ICO_FUZZER,
                 {dir.filePath("corpus"), "-max_total_time=5", "-timeout=10", "-rss_limit_mb=2048",
                  "-artifact_prefix=" + dir.filePath("artifacts") + "/"});
    ASSERT_TRUE(fuzzer.waitForFinished(120000)) << "the fuzz run did not end in time";
    const std::string output = fuzzer.readAll().toStdString();
    EXPECT_EQ(fuzzer.exitCode(), 0) << output;
    EXPECT_TRUE(QDir(dir.filePath("artifacts")).isEmpty()) << output;
}

} // namespace
