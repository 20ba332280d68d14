// The single-file card opened in the browser engine, as a recipient's browser opens it.
#include "CardProject.h"
#include "PageFileOutput.h"
#include "PageView.h"
#include "SettingsStore.h"
#include "SingleFileCard.h"
#include "WBUC.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// The limit in milliseconds for every load and every wait on the page.
constexpr int kTimeout = 20000;
// The card view and the editor share one size, so their screenshots can be compared pixel by
// pixel.
constexpr QSize kViewSize(800, 560);

// The profile sends every request through this interceptor, including the card file itself. The
// recorded list is checked against what the card may load.
class RecordingInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override { requests << info.requestUrl(); }
    QList<QUrl> requests;
};

// Pixels that differ by more than anti-aliasing does.
int DifferentPixels(const QImage& a, const QImage& b) {
    // Images of different sizes count every pixel as different, so they can never pass. An 800 by
    // 560 pair gives 448000.
    if (a.size() != b.size())
        return a.width() * a.height();
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The largest channel difference decides. For example, (255,244,192) against
            // (250,240,200) is 8, which is below 48 and is not counted.
            const int far = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                      std::abs(qBlue(p) - qBlue(q))});
            different += far > 48 ? 1 : 0;
        }
    }
    return different;
}

class SingleFileCardViewTest : public testing::Test {
protected:
    // `view_` is declared last, so it and the page it owns are destroyed before the interceptor
    // and profile they use.
    SingleFileCardViewTest() : state_(dir_.path()), settings_(dir_.filePath("KVPLS2.ini")) {
        state_.LinkText = "Next Page";
        WriteCardProject(state_);
        cardFile_ = dir_.filePath("Card for Ana.html");
        const CardOutcome written = WriteSingleFileCard(state_, cardFile_);
        EXPECT_EQ(written.result, CardResult::Written);
        // The interceptor is set before the page exists, so even the first load is recorded.
        profile_.setUrlRequestInterceptor(&interceptor_);
        view_.setPage(new QWebEnginePage(&profile_, &view_));
        view_.resize(kViewSize);
        view_.show();
        // The spy is made before `load()`, so a `loadFinished` that fires at once is not missed.
        QSignalSpy loaded(&view_, &QWebEngineView::loadFinished);
        view_.load(QUrl::fromLocalFile(cardFile_));
        EXPECT_TRUE(loaded.wait(kTimeout)) << "the card never loaded";
    }

    // Asks the card until the script's answer is `expected`, or the time is up.
    bool AnswersSoon(const QString& script, const QString& expected) {
        QString answer;
        const bool answered = QTest::qWaitFor(
            [&] {
                // `runJavaScript` answers later through the callback. Each try waits 50 ms for
                // that answer, then compares the latest one, until the value matches or `kTimeout`
                // passes.
                view_.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                            [&](const QVariant& value) { answer = value.toString(); });
                QTest::qWait(50);
                return answer == expected;
            },
            kTimeout);
        if (!answered)
            ADD_FAILURE() << script.toStdString() << " answers " << answer.toStdString() << ", not "
                          << expected.toStdString();
        return answered;
    }

    // Builds a script giving page `number`'s top edge relative to the viewport as a rounded
    // string. "0" means the page is scrolled to the top.
    QString TopOfPage(int number) const {
        return "String(Math.round(document.getElementById('" + CardPageId(number) +
               "').getBoundingClientRect().top))";
    }

    QTemporaryDir dir_;
    AppState state_;
    SettingsStore settings_;
    QString cardFile_;
    QWebEngineProfile profile_;
    RecordingInterceptor interceptor_;
    QWebEngineView view_;
};

TEST_F(SingleFileCardViewTest, AsksNothingOfTheNetworkOrTheDisk) {
    // Waits until both photos are in the document. The 300 ms pause then lets any further request
    // arrive before the list is read.
    ASSERT_TRUE(AnswersSoon("String(document.images.length)", "2"));
    QTest::qWait(300);
    // Only the card file and `data:` URLs may be requested.
    for (const QUrl& request : interceptor_.requests)
        EXPECT_TRUE(request == QUrl::fromLocalFile(cardFile_) || request.scheme() == "data")
            << request.toString().left(120).toStdString();
}

TEST_F(SingleFileCardViewTest, EveryPictureDecodes) {
    // A picture counts only once it has loaded and has a natural width, which means it decoded.
    AnswersSoon("String(Array.from(document.images).filter(i => i.complete && i.naturalWidth > 0).length)",
                "2");
    // The background tile, drawn behind page 2's text.
    AnswersSoon("getComputedStyle(document.querySelector('#page-2 td.page')).backgroundImage.startsWith("
                "'url(\"data:image/png;base64,')",
                "true");
}

// A phone lays the card out at its own width: a wide photo, a wide table and a long word shrink or wrap
// instead of making the reader scroll sideways.
TEST_F(SingleFileCardViewTest, APhoneShowsTheCardWithoutScrollingSideways) {
    // A second project in its own subfolder. It holds a 900-pixel-wide picture and a 700-pixel
    // table, both wider than the 390-pixel view, and one long word.
    AppState phoneCard(dir_.filePath("phone"));
    EnsureFolder(phoneCard.ProjectFolder);
    WriteTextFile(phoneCard.ProjectFolder + "/wide.jpg", JpegBytes(FilledPicture(900, 300, Qt::blue)));
    WriteTextFile(
        phoneCard.ProjectFolder + "/wgcard.html",
        R"(<HTML><BODY><IMG SRC="wide.jpg" WIDTH=900 HEIGHT=300><TABLE WIDTH=700><TR><TD>Hi</TD>)"
        R"(</TR></TABLE>Alles Gute zum Geburtstagsfeierlichkeitenvorbereitungsausschuss!</BODY></HTML>)");
    const QString file = dir_.filePath("phone card.html");
    ASSERT_EQ(WriteSingleFileCard(phoneCard, file).result, CardResult::Written);
    EXPECT_TRUE(ReadWholeFile(file).text.contains(R"(<META NAME="viewport" CONTENT="width=device-width)"));
    view_.resize(390, 844);
    QSignalSpy loaded(&view_, &QWebEngineView::loadFinished);
    view_.load(QUrl::fromLocalFile(file));
    ASSERT_TRUE(loaded.wait(kTimeout));
    AnswersSoon("String(document.images.length && document.images[0].complete)", "true");
    // `scrollWidth` at most `innerWidth` means there is nothing to scroll sideways. `innerWidth`
    // at most 390 shows the viewport really took the view's width.
    AnswersSoon(
        "String(document.documentElement.scrollWidth <= window.innerWidth && window.innerWidth <= 390)",
        "true");
}

TEST_F(SingleFileCardViewTest, NextPageLinksReachPagesTwoAndThree) {
    for (int next : {2, 3}) {
        // Selects the link on page `next-1` that points to page `next`. Clicking it must set the
        // hash and bring that page to the top.
        const QString link =
            "document.querySelector('#" + CardPageId(next - 1) + " a[href=\"#" + CardPageId(next) + "\"]')";
        ASSERT_TRUE(AnswersSoon("String(" + link + " !== null)", "true"));
        view_.page()->runJavaScript(link + ".click()", QWebEngineScript::ApplicationWorld);
        EXPECT_TRUE(AnswersSoon("location.hash", "#" + CardPageId(next)));
        EXPECT_TRUE(AnswersSoon(TopOfPage(next), "0"));
    }
}

TEST_F(SingleFileCardViewTest, EachPageLooksAsInTheEditor) {
    WBUC editor(settings_);
    editor.resize(kViewSize);
    editor.show();
    // The colour far from any text of each page: its background.
    const QColor backgrounds[] = {QColor("#FFF4C0"), QColor("#F0E0FF"), QColor("#102040")};
    for (int number = 1; number <= 3; ++number) {
        QSignalSpy complete(&editor, &WBUC::DocComplete);
        editor.Navo(state_.ProjectFolder + "/" + PageFileName(number), ApplyDefaults::No);
        ASSERT_TRUE(complete.wait(kTimeout)) << "page " << number << " never showed in the editor";
        // The card view takes the editor view's size, so `DifferentPixels` compares same-sized
        // images.
        view_.resize(editor.View().size());
        view_.page()->runJavaScript("location.hash = '#" + CardPageId(number) + "'",
                                    QWebEngineScript::ApplicationWorld);
        ASSERT_TRUE(AnswersSoon(TopOfPage(number), "0"));
        // Both views draw when they like; compare until they agree or the time is up.
        const int allowed = editor.View().width() * editor.View().height() / 200;
        int different = 0;
        QImage inEditor, inCard;
        const bool alike = QTest::qWaitFor(
            [&] {
                inEditor = editor.View().grab().toImage().convertToFormat(QImage::Format_RGB32);
                inCard = view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
                different = DifferentPixels(inEditor, inCard);
                return different <= allowed;
            },
            kTimeout);
        const QPoint corner(inCard.width() - 20, inCard.height() - 20);
        EXPECT_EQ(inCard.pixelColor(corner), backgrounds[number - 1]) << "page " << number;
        // The screenshots are saved only on failure, in the temp folder, so the difference can be
        // inspected.
        if (!alike) {
            inEditor.save(QDir::temp().filePath(QString("card-page%1-editor.png").arg(number)));
            inCard.save(QDir::temp().filePath(QString("card-page%1-card.png").arg(number)));
        }
        EXPECT_TRUE(alike) << "page " << number << ": " << different << " pixels differ (at most " << allowed
                           << " may); both views are saved in " << QDir::tempPath().toStdString();
    }
}

} // namespace
