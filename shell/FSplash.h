#pragma once

#include <QFrame>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The start-up window: the product panel over the main window at the first start and then when asked for, and
// with its About frame shown the About window. Once shown, the About frame stays for later showings. The logo
// and the title open the help page.
class FSplash : public QFrame {
    Q_OBJECT

public:
    FSplash(QWidget* owner, std::function<void()> openHelp, std::function<void()> openStarterCards);

    // Shows the About frame in this window and brings the window up.
    void ShowAbout();

    QLabel* Image1() const { return image1_; }
    QLabel* Label3() const { return label3_; }
    QFrame* FrAbout() const { return frAbout_; }
    QPushButton* bClose() const { return bClose_; }
    // "Start from a starter card": opens the gallery of starter cards.
    QPushButton* bStarter() const { return bStarter_; }
    // "Show at start": whether the window comes at every start.
    QCheckBox* ShowAtStart() const { return ckShowAtStart_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildProductPanel();
    QFrame* BuildAboutFrame();

    std::function<void()> openHelp_;
    std::function<void()> openStarterCards_;
    QLabel* image1_ = nullptr;
    QLabel* label3_ = nullptr;
    QFrame* frAbout_ = nullptr;
    QPushButton* bClose_ = nullptr;
    QPushButton* bStarter_ = nullptr;
    QCheckBox* ckShowAtStart_ = nullptr;
};
