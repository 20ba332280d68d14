// Draws the program's own icon, an open greeting card with a heart, at the sizes the desktop's icon theme
// takes, and writes them as <size>.png into the folder given as the only argument. The pictures are
// committed; run this again after changing the drawing.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(60, 40, 70);
const QColor kCardBack(250, 214, 120);
const QColor kCardFront(255, 250, 238);
const QColor kHeart(214, 40, 72);
const QColor kLines(90, 130, 210);

// In a 256 x 256 square; the painter scales it to each size.
void DrawIcon(QPainter& p) {
    const QPen ink(kInk, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    // The card's back half, leaning behind its front.
    p.setBrush(kCardBack);
    p.drawPolygon(QPolygonF{{24, 60}, {128, 36}, {128, 228}, {24, 244}});
    // The front half, with the fold along its left edge.
    p.setBrush(kCardFront);
    p.drawPolygon(QPolygonF{{128, 36}, {232, 20}, {232, 212}, {128, 228}});
    // The heart on the front.
    QPainterPath heart;
    heart.moveTo(180, 104);
    heart.cubicTo(180, 74, 140, 70, 140, 102);
    heart.cubicTo(140, 124, 166, 140, 180, 160);
    heart.cubicTo(194, 140, 220, 124, 220, 102);
    heart.cubicTo(220, 70, 180, 74, 180, 104);
    p.setPen(QPen(kHeart.darker(140), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kHeart);
    p.drawPath(heart);
    // Lines of writing on the back half.
    p.setPen(QPen(kLines, 10, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(44, 112 + i * 36), QPointF(108, 104 + i * 36));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QDir().mkpath(argv[1]);
    for (const int size : {48, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 256.0, size / 256.0);
        DrawIcon(painter);
        painter.end();
        if (!image.save(QDir(argv[1]).filePath(QString::number(size) + ".png")))
            return 1;
    }
    return 0;
}
