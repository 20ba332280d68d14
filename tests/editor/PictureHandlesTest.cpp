// A clicked picture shows handles over the view; dragging one gives the picture its new size as one step.
#include "PictureHandles.h"

#include "ModFileOps.h"
#include "PageView.h"
#include "SettingsStore.h"
#include "TestPictures.h"
#include "WBUC.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

namespace {

constexpr int kTimeout = 15000;

// The picture stands below a line of large text with no page margin. Its tag asks for 200 x 100,
// while the file Load writes is 400 x 200, so the drag starts from the tag's size.
const QByteArray kPage = R"(<HTML><BODY style="margin:0"><FONT SIZE=7>Dear Ann</FONT><BR>)"
                         R"(<IMG SRC="rose.png" WIDTH="200" HEIGHT="100"></BODY></HTML>)";

// handle is measured in view pixels: {200, 100} is the bottom right corner of the 200 x 100
// picture, and {100, 100} is the middle of its bottom edge.
struct HandleCase {
    const char* name;
    QPoint handle; // from the picture's top left corner
    QPoint moved;
    Qt::KeyboardModifiers modifiers;
    const char* img;
};

class PictureHandlesTest : public testing::TestWithParam<HandleCase> {
protected:
    PictureHandlesTest() : settings_(dir_.filePath("KVPLS2.ini")), surface_(settings_) {
        surface_.resize(900, 700);
        surface_.show();
    }

    void Load() {
        WritePictureFile(dir_.filePath("rose.png"), PictureBytes(FilledPicture(400, 200, Qt::red), "PNG"));
        const QString path = dir_.filePath("wgcard.html");
        ASSERT_TRUE(WriteTextFile(path, kPage));
        QSignalSpy complete(&surface_, &WBUC::DocComplete);
        surface_.Navo(path, ApplyDefaults::No);
        ASSERT_TRUE(complete.wait(kTimeout)) << "the document never completed";
    }

    // The box comes back through a callback, so it is polled until it is valid; an empty box never
    // becomes valid, and then the wait fails.
    QRect PictureInView() {
        QRect box;
        surface_.View().page()->runJavaScript(
            "JSON.stringify(document.images[0].getBoundingClientRect())", QWebEngineScript::ApplicationWorld,
            [&](const QVariant& json) {
                const QJsonObject r = QJsonDocument::fromJson(json.toString().toUtf8()).object();
                box = QRect(qRound(r["left"].toDouble()), qRound(r["top"].toDouble()),
                            qRound(r["width"].toDouble()), qRound(r["height"].toDouble()));
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isValid(); }, kTimeout));
        return box;
    }

    // Events go straight to the handles widget, not through the view. button is LeftButton for a
    // press or release and NoButton for a move, while buttons says what is held, as Qt's mouse
    // events expect.
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers) {
        PictureHandles& handles = surface_.Handles();
        QMouseEvent event(type, at, handles.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&handles, &event);
    }

    // The saved source from "<IMG" up to and including the next '>', so the attributes are
    // compared as text in their saved order.
    QString Img() const {
        const QString source = QString::fromUtf8(surface_.Source());
        const qsizetype start = source.indexOf("<IMG");
        return source.mid(start, source.indexOf('>', start) - start + 1);
    }

    QTemporaryDir dir_;
    SettingsStore settings_;
    WBUC surface_;
};

TEST_P(PictureHandlesTest, DragGivesTheSizeAsOneStep) {
    const HandleCase& c = GetParam();
    Load();
    PictureHandles& handles = surface_.Handles();
    EXPECT_FALSE(handles.isVisible()) << "no handles before a picture is clicked";
    const QRect picture = PictureInView();
    QSignalSpy clicks(&surface_, &WBUC::Click);
    QTest::mouseClick(surface_.View().focusProxy(), Qt::LeftButton, {}, picture.center());
    ASSERT_TRUE(clicks.wait(kTimeout));
    // The handles must appear, and stand exactly over the picture's box as the page reports it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handles.isVisible() && handles.Box() == picture; }, kTimeout))
        << "the handles stand around the picture";

    const QPoint from = picture.topLeft() + c.handle;
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, c.modifiers);
    // A single move with the button held must start a drag before the release ends it.
    Send(QEvent::MouseMove, from + c.moved, Qt::LeftButton, c.modifiers);
    EXPECT_TRUE(handles.Dragging());
    Send(QEvent::MouseButtonRelease, from + c.moved, Qt::NoButton, c.modifiers);
    EXPECT_EQ(Img(), c.img);
    // PictureInView is asked again on each poll, so the handles are compared with the box the
    // picture has after its new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handles.Box() == PictureInView(); }, kTimeout))
        << "the handles follow the picture's new size";

    // One Undo returns the tag to its first size and leaves nothing more to undo, so the whole
    // drag was one step and nothing else was recorded.
    ASSERT_TRUE(surface_.CanUndo());
    surface_.Undo();
    EXPECT_EQ(Img(), R"(<IMG SRC="rose.png" WIDTH="200" HEIGHT="100">)")
        << "one undo takes the whole drag back";
    EXPECT_FALSE(surface_.CanUndo());
}

// From the bottom right corner, {100, 10} makes the width 300, and with proportions kept the
// height is half of that, 150; Shift keeps both moves, giving 300 x 110. From the bottom edge,
// {30, -40} leaves the width as it is and takes 40 from the height, giving 60.
INSTANTIATE_TEST_SUITE_P(Editor, PictureHandlesTest,
                         testing::Values(HandleCase{"CornerKeepsProportions",
                                                    {200, 100},
                                                    {100, 10},
                                                    Qt::NoModifier,
                                                    R"(<IMG SRC="rose.png" WIDTH="300" HEIGHT="150">)"},
                                         HandleCase{"ShiftFreesTheCorner",
                                                    {200, 100},
                                                    {100, 10},
                                                    Qt::ShiftModifier,
                                                    R"(<IMG SRC="rose.png" WIDTH="300" HEIGHT="110">)"},
                                         HandleCase{"EdgeChangesOneSide",
                                                    {100, 100},
                                                    {30, -40},
                                                    Qt::NoModifier,
                                                    R"(<IMG SRC="rose.png" WIDTH="200" HEIGHT="60">)"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
