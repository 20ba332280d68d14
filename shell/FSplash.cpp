/*
 * Builds the frameless start-up dialog: a product panel with a painted logo, a large title, a
 * two-column list of uses and a starter-card button, then a hidden credits frame, then a close row
 * holding the "Show at start" box. The constructor assembles these through the two private
 * builders and stacks them top to bottom. ShowAbout later reveals the credits frame and resizes to
 * fit. The logo and title get a painted cursor, and their mouse releases pass through eventFilter,
 * which runs the help callback after the click ends. Both callbacks come from the owner, so this
 * window only triggers them.
 */
#include "FSplash.h"

#include "WindowHelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// BuildProductPanel places these ten entries in a grid of five rows, so the first five fill the
// left column and the last five the right.
constexpr const char* kUses[] = {"Greeting cards",
                                 "Personal Correspondence",
                                 "Business brochures",
                                 "Newsletters",
                                 "Love Letters",
                                 "Sales Brochures",
                                 "Resumes",
                                 "Photo Albums",
                                 "Catalogs",
                                 "Price Lists"};

// The libraries inside the program and the licences they come under; the texts ship in the licenses folder.
constexpr const char* kCredits =
    "Pageloft Studio is built with Qt and Qt WebEngine (LGPL 3; Qt WebEngine includes Chromium, under "
    "BSD-style licences), the gumbo HTML parser (Apache 2.0), libzip (BSD 3-clause), zlib (zlib licence). "
    "Giftlet files carry zlib and the mingw-w64 runtime (Zope Public License 2.1 and other free licences). "
    "The licence texts are in the folder \"licenses\" in the Pageloft program folder.";

// The pointing hand over the logo and the title, as a pixel map: X outline, o fill, . clear.
constexpr const char* kHand[] = {
    "....XX..........", "...XooX.........", "...XooX.........", "...XooX.........",
    "...XooXXX.......", "...XooXooXXX....", "...XooXooXooXX..", "XX.XooXooXooXoX.",
    "XoXXooooooooXoX.", "XooXoooooooooooX", ".XoXoooooooooooX", "..XooooooooooooX",
    "..XoooooooooooX.", "...XoooooooooX..", "....XoooooooX...", ".....XXXXXXXX...",
};

// Paints kHand cell by cell into a transparent 16x16 image: 'X' cells dark blue, 'o' cells light
// blue. It then doubles the image to 32x32.
QCursor HandCursor() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Each row string holds exactly 16 characters; '.' cells keep the transparent fill.
            const char c = kHand[y][x];
            if (c != '.')
                image.setPixelColor(x, y, c == 'X' ? QColor(0, 40, 140) : QColor(190, 215, 255));
        }
    // scaled() uses Qt's default fast transformation, so each cell becomes a sharp 2x2 block. The
    // hot spot (9, 0) is in the 32x32 pixmap's pixels.
    return QCursor(QPixmap::fromImage(image.scaled(32, 32)), 9, 0);
}

// The logo: a folded card with a heart on it.
QPixmap Logo() {
    // The two panels of the card meet at x=48, and the right one is filled lighter. The heart is
    // two mirrored cubic curves from the bottom point (66, 58) up to the notch at (66, 40).
    QPixmap logo(96, 96);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 130), 3));
    p.setBrush(QColor(255, 248, 236));
    p.drawPolygon(QPolygonF{{14, 18}, {48, 10}, {48, 86}, {14, 78}});
    p.setBrush(QColor(255, 253, 246));
    p.drawPolygon(QPolygonF{{48, 10}, {84, 18}, {84, 78}, {48, 86}});
    QPainterPath heart;
    const double cx = 66, cy = 46, s = 12;
    heart.moveTo(cx, cy + s);
    heart.cubicTo(cx - 2.2 * s, cy - 0.2 * s, cx - 0.9 * s, cy - 1.6 * s, cx, cy - 0.5 * s);
    heart.cubicTo(cx + 0.9 * s, cy - 1.6 * s, cx + 2.2 * s, cy - 0.2 * s, cx, cy + s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 30, 90));
    p.drawPath(heart);
    return logo;
}

QLabel* Text(const QString& text, QWidget* parent, double scale = 1.0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// Qt::Dialog with the owner as parent makes this a separate window kept over the owner, and the
// frameless hint removes the native title bar, so the close row is the only way out.
FSplash::FSplash(QWidget* owner, std::function<void()> openHelp, std::function<void()> openStarterCards)
    : QFrame(owner, Qt::Dialog | Qt::FramelessWindowHint), openHelp_(std::move(openHelp)),
      openStarterCards_(std::move(openStarterCards)) {
    setObjectName("FSplash");
    setWindowTitle("Pageloft Studio");
    SetFrameStyle(this, "framed");
    // The white Window colour is painted only because auto-fill is on; without it the background
    // would stay the style's default.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    frAbout_ = BuildAboutFrame();
    // Stays hidden until ShowAbout, so the first showing is only the product panel.
    frAbout_->hide();
    const CloseButtonRow close = MakeCloseButtonRow(this);
    bClose_ = close.button;
    bClose_->setToolTip("Close window.");
    ckShowAtStart_ = new QCheckBox("Show at start", this);
    ckShowAtStart_->setObjectName("CkShowAtStart");
    // Index 0 places the checkbox ahead of the close button in the same row.
    close.row->insertWidget(0, ckShowAtStart_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(BuildProductPanel());
    layout->addWidget(frAbout_);
    layout->addLayout(close.row);
    // Fixing the width lets the word-wrapped labels work out their heights, so a later adjustSize
    // changes only the height.
    setFixedWidth(520);
}

QWidget* FSplash::BuildProductPanel() {
    auto* panel = new QWidget(this);
    image1_ = new QLabel(panel);
    image1_->setObjectName("Image1");
    image1_->setPixmap(Logo());
    label3_ = Text("Pageloft Studio 2", panel, 2.0, true);
    label3_->setObjectName("Label3");
    label3_->setStyleSheet("color: #283C82;");
    // The event filter is how clicks on these two labels reach eventFilter, because QLabel has no
    // clicked signal.
    for (QLabel* link : {image1_, label3_}) {
        link->setCursor(HandCursor());
        link->installEventFilter(this);
    }

    auto* uses = new QGridLayout;
    for (int i = 0; i < int(std::size(kUses)); ++i)
        uses->addWidget(Text(QString::fromUtf8("\u2022 ") + kUses[i], panel), i % 5, i / 5);

    auto* words = new QVBoxLayout;
    words->addWidget(label3_);
    words->addWidget(Text("Send a website packed into a single, self-opening \"giftlet\" file.", panel, 1.1));
    words->addSpacing(8);
    words->addWidget(Text("Use it for:", panel, 1.0, true));
    words->addLayout(uses);
    words->addSpacing(8);
    words->addWidget(Text("Click the logo or the title to read the Pageloft Studio help.", panel, 0.9));
    words->addSpacing(8);
    bStarter_ = new QPushButton("Start from a starter card", panel);
    bStarter_->setObjectName("bStarter");
    // connect stores a copy of the callback as it is at this moment.
    connect(bStarter_, &QPushButton::clicked, this, openStarterCards_);
    words->addWidget(bStarter_, 0, Qt::AlignLeft);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image1_, 0, Qt::AlignTop);
    layout->addSpacing(16);
    // Stretch 1 gives the text column all the width left beside the logo.
    layout->addLayout(words, 1);
    return panel;
}

QFrame* FSplash::BuildAboutFrame() {
    auto* frame = new QFrame(this);
    frame->setObjectName("FrAbout");
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(Text("Pageloft Studio 2", frame, 1.0, true));
    layout->addWidget(Text("Version 2.04.419", frame));
    layout->addWidget(Text(kCredits, frame, 0.9));
    return frame;
}

// adjustSize is needed because the frame was hidden, so the window's height did not include it.
// raise and activateWindow bring an already open window in front.
void FSplash::ShowAbout() {
    frAbout_->show();
    adjustSize();
    show();
    raise();
    activateWindow();
}

bool FSplash::eventFilter(QObject* watched, QEvent* event) {
    // After the click is done, so that a message about the help page is not drawn while the click holds the
    // mouse.
    if ((watched == image1_ || watched == label3_) && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, openHelp_);
    // Passing the event on means the labels still handle the release normally.
    return QFrame::eventFilter(watched, event);
}
