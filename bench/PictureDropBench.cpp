// Drops a 12-megapixel photo (4000 x 3000, made here) onto a page of the real edit surface and times it until
// the view shows it fitted: the drop until the picture panel shows it (a photo that size waits there, so that
// it can be made smaller), and the panel's OK until the page's view draws it 640 pixels wide. Prints seconds
// each, one run, beside the one second a person waits at most.
#include "AppState.h"
#include "FTools.h"
#include "ModFileOps.h"
#include "ModPics.h"
#include "PageView.h"
#include "PicturePanel.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestPictures.h"
#include "WBUC.h"
#include "fBitmap.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTimeout = 30000;
constexpr double kLimitSeconds = 1.0;

// Runs the event loop as the program does until `done` holds. QTest's waits sleep between looks, and the
// engine's work, much of which passes through the window's thread, would wait out each sleep.
template <typename Done> bool RunUntil(Done done) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    look.start(1);
    QTimer::singleShot(kTimeout, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Asks the view whether it draws the page's first picture, decoded, at that width, again each time it
// answers.
bool ViewDraws(WBUC& surface, int width) {
    struct Watch {
        bool drawn = false;
        bool asking = false;
    };
    // Outlives a wait that gives up before the view answers.
    const auto watch = std::make_shared<Watch>();
    return RunUntil([&] {
        if (!watch->drawn && !watch->asking) {
            watch->asking = true;
            surface.View().page()->runJavaScript(
                "(function(){const i=document.images[0];return i&&i.complete&&i.naturalWidth>0?"
                "String(Math.round(i.getBoundingClientRect().width)):'';})()",
                QWebEngineScript::ApplicationWorld, [watch, width](const QVariant& value) {
                    watch->asking = false;
                    watch->drawn = value.toString() == QString::number(width);
                });
        }
        return watch->drawn;
    });
}

double Seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PageView::PrepareProcess();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString photo = dir.filePath("phone photo.jpg");
    if (!PhotoPicture(4000, 3000).save(photo, "JPEG", 92)) {
        std::printf("could not write the photo\n");
        return 1;
    }
    AppState state(dir.filePath("program"));
    EnsureFolder(state.ProjectFolder);
    SettingsStore settings(dir.filePath("KVPLS2.ini"));
    ScriptedDialogs dialogs;
    QWidget main;
    main.setGeometry(0, 0, 1000, 750);
    WBUC surface(settings, &main);
    surface.resize(1000, 700);
    fBitmap picture;
    ModPics pics(state.ProgramFolder, picture, dialogs);
    FTools tools(&main, surface, dialogs, state, pics, picture);
    main.show();
    WriteTextFile(state.CurrentPageFile, "<HTML><BODY><FONT SIZE=7>Dear Ann</FONT></BODY></HTML>");
    QSignalSpy complete(&surface, &WBUC::DocComplete);
    surface.Navo(state.CurrentPageFile, ApplyDefaults::No);
    if (!complete.wait(kTimeout)) {
        std::printf("the page never showed\n");
        return 1;
    }

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(photo)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QElapsedTimer total;
    total.start();
    QApplication::sendEvent(&surface.View(), &enter);
    QApplication::sendEvent(&surface.View(), &drop);
    if (!RunUntil([&] { return tools.isVisible(); })) {
        std::printf("the picture panel never showed\n");
        return 1;
    }
    const double toPanel = Seconds(total);
    QElapsedTimer afterOk;
    afterOk.start();
    tools.Picture().bOKPic(0)->click();
    const double inPage = Seconds(afterOk);
    if (!ViewDraws(surface, 640)) {
        std::printf("the view never drew the photo 640 pixels wide\n");
        return 1;
    }
    const double shown = Seconds(afterOk);
    const double all = Seconds(total);
    std::printf("12-megapixel photo dropped onto the page (4000 x 3000 JPEG, %.1f MB), one run:\n",
                double(FileSize(photo)) / 1e6);
    std::printf("  drop until the panel shows it fitted:  %.3f s\n", toPanel);
    std::printf("  OK until the page holds it:            %.3f s\n", inPage);
    std::printf("  OK until the view draws it 640 wide:   %.3f s\n", shown);
    std::printf("  drop until shown fitted in the page:   %.3f s   limit %.1f s   %s\n", all, kLimitSeconds,
                all < kLimitSeconds ? "within" : "OVER");
    return 0;
}
