/*
 * Draws wavy underlines in a transparent overlay that covers its parent. Follow stores the word
 * boxes, sizes the widget to the parent, masks it to one strip under each word and shows it only
 * when there are words. paintEvent then draws a zigzag in each strip.
 */
#include "SpellingUnderlines.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWave = 2; // the height of a wave, and half its length, in pixels

} // namespace

SpellingUnderlines::SpellingUnderlines(QWidget* parent) : QWidget(parent) {
    setObjectName("SpellingUnderlines");
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QRect SpellingUnderlines::LineUnder(const QRect& word) const {
    // The strip is kWave*2+1 = 5 pixels high, from kWave above the word's bottom row to kWave
    // below it, and as wide as the word.
    return QRect(word.left(), word.bottom() - kWave, word.width(), kWave * 2 + 1);
}

void SpellingUnderlines::Follow(const QList<QRect>& words) {
    words_ = words;
    // The geometry is reset on each call, so a parent that has been resized is covered again.
    setGeometry(parentWidget()->rect());
    // Only the lines are drawn over the page; the rest of the view shows through.
    QRegion lines;
    for (const QRect& word : words_)
        lines += LineUnder(word);
    setMask(lines);
    setVisible(!words_.isEmpty());
    if (!words_.isEmpty())
        raise();
    update();
}

void SpellingUnderlines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 0, 0), 1));
    for (const QRect& word : words_) {
        const QRect line = LineUnder(word);
        // The 0.5 offsets put the 1-pixel pen in the middle of the strip's top and bottom pixel
        // rows.
        QPainterPath wave(QPointF(line.left(), line.bottom() - 0.5));
        bool down = false;
        // For a word 10 pixels wide at x=10, the points fall at x=12, 14, 16, 18 and 20, going
        // top, bottom, top, bottom, top; the last segment can pass the word's right edge, and the
        // mask clips it.
        for (int x = line.left() + kWave; x <= line.right() + kWave; x += kWave, down = !down)
            wave.lineTo(x, down ? line.bottom() - 0.5 : line.top() + 0.5);
        painter.drawPath(wave);
    }
}
