// Loaded into the installed program by InstalledProgramTest (LD_PRELOAD), this uses it as a person would, by
// what is on the screen: it clicks into the page and types, saves the page, and makes a Giftlet, answering
// every message box with No or OK. It says what it does on the error output.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace {

constexpr char kTyped[] = "Hello card";

QWidget* ShownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// Clicks and triggers are queued: a message box they open runs its own loop, in which the next step must run.
void Later(const std::function<void()>& step) {
    QTimer::singleShot(0, qApp, step);
}

class Driver : public QObject {
public:
    Driver() {
        connect(&timer_, &QTimer::timeout, this, &Driver::Next);
        timer_.start(1000);
    }

private:
    enum class Step { Type, Save, CheckSaved, OpenGiftletWindow, MakeGiftlet, Done };

    void Next() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            qWarning().noquote() << "driver: message:" << box->text();
            QAbstractButton* answer = box->button(QMessageBox::No);
            if (!answer)
                answer = box->button(QMessageBox::Ok);
            if (answer)
                Later([answer] { answer->click(); });
            return;
        }
        QWidget* main = ShownWindow("FWeb");
        if (!main)
            return;
        switch (step_) {
        case Step::Type:
            if (auto* view = main->findChild<QWebEngineView*>(); view && view->focusProxy()) {
                QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(40, 20));
                QTest::keyClicks(view->focusProxy(), kTyped);
                qWarning() << "driver: typed";
                step_ = Step::Save;
            }
            return;
        case Step::Save:
            Trigger(main, "mSavePage");
            step_ = Step::CheckSaved;
            return;
        case Step::CheckSaved:
            // Keys typed before the page was ready to take them are lost: type again until the page holds
            // them.
            step_ = SavedPageHoldsTheText() ? Step::OpenGiftletWindow : Step::Type;
            return;
        case Step::OpenGiftletWindow:
            Trigger(main, "mMakePack");
            step_ = Step::MakeGiftlet;
            return;
        case Step::MakeGiftlet:
            MakeGiftletInShownFrame();
            return;
        case Step::Done:
            return;
        }
    }

    // The Giftlet window's frame, once the operations window shows it.
    void MakeGiftletInShownFrame() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (QWidget* frame = window->findChild<QWidget*>("FrOps_0"); frame && frame->isVisible()) {
                frame->findChild<QLineEdit*>("tMakeFileName")->setText("Test.exe");
                auto* ok = frame->findChild<QAbstractButton*>("bCreate_0");
                Later([ok] { ok->click(); });
                qWarning() << "driver: making the Giftlet";
                step_ = Step::Done;
                return;
            }
    }

    static void Trigger(QWidget* main, const char* item) {
        if (auto* action = main->findChild<QAction*>(item)) {
            qWarning() << "driver:" << item;
            Later([action] { action->trigger(); });
        }
    }

    static bool SavedPageHoldsTheText() {
        QFile page(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   "/PageloftStudio/card/wgcard.html");
        return page.open(QIODevice::ReadOnly) && page.readAll().contains(kTyped);
    }

    QTimer timer_;
    Step step_ = Step::Type;
};

void StartDriver() {
    // The application is still being made here: no cast to its final type yet.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { new Driver; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
