/*
 * Sends a card's PDF to the print system. SendToPrinter writes the PDF into a fresh temporary
 * folder and runs `lp` on it with the options LpArguments builds, waiting up to a minute.
 * MediaName and Sides turn the order's paper and duplex into those options. The folder and its
 * file are removed when SendToPrinter returns.
 */
#include "PrintJob.h"

#include "ModFileOps.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// One minute; past that, lp counts as not answering.
constexpr int kLpTimeoutMs = 60000;

// CUPS's names of the papers the program chooses from; any other paper by its size in points.
QString MediaName(const QPageSize& paper) {
    switch (paper.id()) {
    case QPageSize::A4:
        return "A4";
    case QPageSize::Letter:
        return "Letter";
    case QPageSize::Legal:
        return "Legal";
    case QPageSize::A5:
        return "A5";
    default: {
        // Sizes in whole points; a 300 by 400 point paper gives "Custom.300x400".
        const QSize points = paper.sizePoints();
        return QString("Custom.%1x%2").arg(points.width()).arg(points.height());
    }
    }
}

QString Sides(Duplex duplex) {
    switch (duplex) {
    case Duplex::None:
        return "one-sided";
    case Duplex::ShortEdge:
        return "two-sided-short-edge";
    case Duplex::LongEdge:
        return "two-sided-long-edge";
    }
    // Reached only for a value outside the enum.
    return "one-sided";
}

} // namespace

QStringList LpArguments(const PrinterOrder& order, const QString& pdfFile) {
    // Copies below 1 become 1 and an empty title becomes "Card". "--" ends the options, so a file
    // name starting with '-' is still read as the file.
    return {"-d", order.printer,
            "-n", QString::number(std::max(1, order.copies)),
            "-t", order.title.isEmpty() ? QStringLiteral("Card") : order.title,
            "-o", "media=" + MediaName(order.paper),
            "-o", "sides=" + Sides(order.duplex),
            "--", pdfFile};
}

PrintJobResult SendToPrinter(const PrinterOrder& order, const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString file = folder.filePath("card.pdf");
    // A folder that could not be made and a file that could not be written give the same message.
    if (!folder.isValid() || !WriteTextFile(file, pdf))
        return {false, "The card could not be written to the temporary folder."};
    QProcess lp;
    lp.start("lp", LpArguments(order, file));
    // False both when lp never started and when it ran past the timeout; error() tells the two
    // apart.
    if (!lp.waitForFinished(kLpTimeoutMs))
        return {false, lp.error() == QProcess::FailedToStart
                           ? "The print system's lp command is not installed."
                           : "The print system did not answer."};
    // A crash or a nonzero exit is a refusal, reported in lp's own words from its error output,
    // which may be empty.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        return {false, QString::fromLocal8Bit(lp.readAllStandardError()).trimmed()};
    return {true, {}};
}
