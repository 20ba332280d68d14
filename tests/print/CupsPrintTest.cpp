// A folded card printed through a real CUPS queue: a CUPS daemon of the test's own (its own configuration,
// spool and socket) with the cups-pdf printer, whose PDF must hold the same sheets as the program's own.
#include "CardPdf.h"
#include "PanelLook.h"
#include "PdfReading.h"
#include "PrintJob.h"
#include "PrintProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kTimeout = 60000;
const QString kCupsd = "/usr/sbin/cupsd";
const QString kBackend = "/usr/lib/cups/backend/cups-pdf";
const QString kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const QString kQueue = "PlsCardPdf";

// A CUPS daemon in `folder`, listening only on a socket there, with the cups-pdf printer kQueue.
class ThrowawayCups {
public:
    explicit ThrowawayCups(const QString& folder) : folder_(folder) {
        for (const char* sub : {"conf/ppd", "spool", "cache", "state", "log", "tmp"})
            QDir().mkpath(folder_ + "/" + sub);
        // The daemon runs its filters as the user lp, who must reach the spool.
        for (const QString& path : {QFileInfo(folder_).path(), folder_, folder_ + "/tmp"})
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther | QFile::WriteOther |
                                            QFile::ReadGroup | QFile::ExeGroup);
        Write("conf/cups-files.conf", "ServerRoot " + folder_ + "/conf\nRequestRoot " + folder_ +
                                          "/spool\nCacheDir " + folder_ + "/cache\nStateDir " + folder_ +
                                          "/state\nTempDir " + folder_ + "/tmp\nErrorLog " + folder_ +
                                          "/log/error_log\nAccessLog " + folder_ +
                                          "/log/access_log\nPrintcap " + folder_ + "/printcap\n");
        Write("conf/cupsd.conf",
              "Listen " + Socket() +
                  "\nLogLevel info\nWebInterface No\nBrowsing Off\n"
                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                  "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        daemon_.start(kCupsd,
                      {"-f", "-c", folder_ + "/conf/cupsd.conf", "-s", folder_ + "/conf/cups-files.conf"});
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        const bool running = QTest::qWaitFor(
            [&] { return Run("lpstat", {"-r"}).value_or("").contains("scheduler is running"); }, kTimeout);
        if (!running)
            error_ = "the CUPS daemon did not start: " + ErrorLog();
        else if (!Run("lpadmin", {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", kPpd}))
            error_ = "the cups-pdf printer could not be added: " + ErrorLog();
    }
    ~ThrowawayCups() {
        daemon_.terminate();
        daemon_.waitForFinished(10000);
        qunsetenv("CUPS_SERVER");
    }

    const QString& Error() const { return error_; }
    QString ErrorLog() const {
        QFile log(folder_ + "/log/error_log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
    }

private:
    QString Socket() const { return folder_ + "/cups.sock"; }
    void Write(const QString& name, const QString& text) {
        QFile file(folder_ + "/" + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    // The program's output; none when it failed.
    static std::optional<QString> Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(kTimeout) || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QString folder_;
    QProcess daemon_;
    QString error_;
};

// cups-pdf writes each job into the PDF folder of the user who printed it, naming it after the job's title.
QDir CupsPdfFolder() {
    return QDir(QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir) + "/PDF");
}

// The file once cups-pdf has written it whole; "" when none came.
QString WaitForCupsPdfFile(const QString& title) {
    const QDir folder = CupsPdfFolder();
    QString found;
    const bool whole = QTest::qWaitFor(
        [&] {
            const QStringList files = folder.entryList({"*" + title + "*.pdf"}, QDir::Files);
            found = files.isEmpty() ? QString() : folder.filePath(files.first());
            return !found.isEmpty() && ReadWholeFile(found).text.trimmed().endsWith("%%EOF");
        },
        kTimeout);
    return whole ? found : QString();
}

TEST(CupsPrint, AFoldedCardThroughACupsPdfQueueHoldsTheSameSheets) {
    if (geteuid() != 0)
        GTEST_SKIP() << "not run: a CUPS daemon of the test's own, with the cups-pdf backend, needs the "
                        "superuser, and this test runs as uid "
                     << geteuid();
    for (const QString& needed : {kCupsd, kBackend, kPpd})
        ASSERT_TRUE(QFile::exists(needed))
            << needed.toStdString()
            << " is missing: run tools/install-deps.sh (cups, printer-driver-cups-pdf)";
    QTemporaryDir dir("/tmp/pls-cups-XXXXXX");
    ThrowawayCups cups(dir.filePath("cups"));
    ASSERT_EQ(cups.Error().toStdString(), "");

    AppState state(dir.filePath("program"));
    WritePrintProject(state, 3);
    const PrintChoice choice{PrintLayout::HalfFold, QPageSize(QPageSize::A4), BackLine::Shown};
    const std::optional<QByteArray> pdf = RenderCardPdf(MakePrintableCard(state, choice), choice.paper);
    ASSERT_TRUE(pdf);
    const QString ours = dir.filePath("ours.pdf");
    ASSERT_TRUE(WriteTextFile(ours, *pdf));

    const QString title = QString("plscardtest%1").arg(getpid());
    const bool hadPdfFolder = CupsPdfFolder().exists();
    const PrintJobResult sent = SendToPrinter({kQueue, 1, Duplex::ShortEdge, choice.paper, title}, *pdf);
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    const QString printed = WaitForCupsPdfFile(title);
    ASSERT_FALSE(printed.isEmpty()) << "cups-pdf wrote nothing; its log: " << cups.ErrorLog().toStdString();
    const QString kept = dir.filePath("printed.pdf");
    QFile::copy(printed, kept);
    QFile::remove(printed);
    if (!hadPdfFolder)
        QDir().rmdir(CupsPdfFolder().path());

    // The queue lays the landscape sides onto upright A4, turned a quarter; cups-pdf writes them again
    // through PostScript, whose fonts keep no text to read back, so the sides are compared as pictures.
    const PdfInfo info = ReadPdfInfo(kept);
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSize.toStdString(), "595 x 842 pts (A4)");
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE("side " + std::to_string(side));
        const QImage printedSide = PdfPicture(kept, side, 30).transformed(QTransform().rotate(90));
        const QImage ourSide = PdfPicture(ours, side, 30);
        EXPECT_LE(std::abs(printedSide.width() - ourSide.width()), 1);
        EXPECT_LE(std::abs(printedSide.height() - ourSide.height()), 1);
        for (const QRectF& half : {QRectF(0, 0, 0.5, 1), QRectF(0.5, 0, 0.5, 1)}) {
            const PanelLook expected = LookAtPanel(ourSide, half);
            const PanelLook got = LookAtPanel(printedSide, half);
            EXPECT_TRUE(NearColour(got.background, expected.background))
                << got.background.name().toStdString() << " instead of "
                << expected.background.name().toStdString();
            EXPECT_EQ(got.upright, expected.upright);
        }
    }
}

} // namespace
