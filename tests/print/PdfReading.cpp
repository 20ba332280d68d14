/*
 * Reads a PDF back through poppler's pdfinfo, pdftotext and pdftoppm, run as separate processes.
 * Run returns standard output. ReadPdfInfo parses the page count and the size of the first page.
 * PdfText first asks pdfinfo for the size of the page in points, then crops pdftotext to the
 * requested fraction of it. PdfPicture renders one page to a PNG in a temporary folder and loads
 * it. A failing tool shows up as zero pages, empty text or a null image.
 */
#include "PdfReading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash or a nonzero exit all give empty output, the same as a tool that printed
    // nothing.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Given a page range, pdfinfo prints "Page N size: W x H". Without a match, the result is an empty
// size.
QSizeF PagePoints(const QString& file, int page) {
    const QString info =
        QString::fromUtf8(Run("pdfinfo", {"-f", QString::number(page), "-l", QString::number(page), file}));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+))").match(info);
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

} // namespace

PdfInfo ReadPdfInfo(const QString& file) {
    const QString info = QString::fromUtf8(Run("pdfinfo", {file}));
    PdfInfo read;
    // When the pattern misses, captured() is empty and toInt() gives 0.
    read.pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
    read.pageSize = QRegularExpression(R"(Page size:\s+(.*))").match(info).captured(1).trimmed();
    return read;
}

// At -r 72 one pixel is one point, so fractions times the page size give the crop. For example, a
// 792 x 612 page with the right half (0.5, 0, 0.5, 1) gives -x 396 -y 0 -W 396 -H 612.
// simplified() joins lines into single-spaced words.
QString PdfText(const QString& file, int page, const QRectF& area) {
    const QSizeF points = PagePoints(file, page);
    const QRect crop(int(area.left() * points.width()), int(area.top() * points.height()),
                     int(area.width() * points.width()), int(area.height() * points.height()));
    const QString number = QString::number(page);
    const QByteArray text =
        Run("pdftotext", {"-f", number, "-l", number, "-r", "72", "-x", QString::number(crop.x()), "-y",
                          QString::number(crop.y()), "-W", QString::number(crop.width()), "-H",
                          QString::number(crop.height()), "-enc", "UTF-8", file, "-"});
    return QString::fromUtf8(text).simplified();
}

QImage PdfPicture(const QString& file, int page, int dpi) {
    QTemporaryDir folder;
    const QString number = QString::number(page);
    // -singlefile makes pdftoppm write "page.png" with no page number added to the name. The
    // folder is removed on return, after QImage has already read the file.
    Run("pdftoppm", {"-f", number, "-l", number, "-r", QString::number(dpi), "-png", "-singlefile", file,
                     folder.filePath("page")});
    return QImage(folder.filePath("page.png"));
}
