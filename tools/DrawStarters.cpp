// Draws the starter cards' pictures into the folder given as the only argument: a background tile for each
// card (JPEG), an ornament for each card and the photo frame (PNG with a transparent ground). The pictures
// are committed; run this again after changing a drawing.
//
// A background's motifs are drawn again one tile away on every side, so the tile repeats without seams.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

// Side of every background tile in pixels; Scattered also shifts each motif's copies by this much.
constexpr int kTile = 128;
// A full turn in radians (2π).
constexpr double kTau = 6.283185307179586;

using Motif = std::function<void(QPainter&, QPointF, double size)>;

// Bottom tip at (c.x, c.y+s) and central dip at (c.x, c.y−0.5s); the two cubics mirror each other
// about the vertical through c. For Rings, s=12 at (121,26) puts the tip at y=38 and the dip at
// y=20.
QPainterPath HeartPath(QPointF c, double s) {
    QPainterPath heart;
    heart.moveTo(c.x(), c.y() + s);
    heart.cubicTo(c.x() - 2.2 * s, c.y() - 0.2 * s, c.x() - 0.9 * s, c.y() - 1.6 * s, c.x(), c.y() - 0.5 * s);
    heart.cubicTo(c.x() + 0.9 * s, c.y() - 1.6 * s, c.x() + 2.2 * s, c.y() - 0.2 * s, c.x(), c.y() + s);
    return heart;
}

// Alternates the outer radius and 0.45 of it over 2·points vertices, starting at −τ/4, which is
// straight up because y grows downward; five points give ten vertices 36° apart.
QPainterPath StarPath(QPointF c, double outer, int points = 5) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? outer * 0.45 : outer;
        const double a = -kTau / 4 + i * kTau / (points * 2);
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first vertex starts the path and the rest add lines; closeSubpath joins the last one
        // back to the first.
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    return star;
}

// Six spokes 60° apart, each with two side twigs from its midpoint at ±45°, 0.35·s long. It draws
// lines only, so the painter's pen decides its look.
void Snowflake(QPainter& p, QPointF c, double s) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * kTau / 6;
        const QPointF tip(c.x() + s * std::cos(a), c.y() + s * std::sin(a));
        p.drawLine(c, tip);
        const QPointF mid = (c + tip) / 2;
        for (double side : {-1.0, 1.0})
            p.drawLine(mid, mid + QPointF(s * 0.35 * std::cos(a + side * kTau / 8),
                                          s * 0.35 * std::sin(a + side * kTau / 8)));
    }
}

void Egg(QPainter& p, QPointF c, double s) {
    // Radii 0.75·s by s give an egg three parts wide to four tall.
    p.drawEllipse(c, s * 0.75, s);
}

void Dot(QPainter& p, QPointF c, double s) {
    // Diameter s.
    p.drawEllipse(c, s / 2, s / 2);
}

// Five petals of radius 0.4·s, 72° apart, centred 0.55·s from c; the centre itself is left open,
// and Bouquet fills it.
void Flower(QPainter& p, QPointF c, double s) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * kTau / 5;
        p.drawEllipse(QPointF(c.x() + s * 0.55 * std::cos(a), c.y() + s * 0.55 * std::sin(a)), s * 0.4,
                      s * 0.4);
    }
}

// A ground colour with `count` motifs scattered over the tile, each also drawn a tile away so edges meet.
QImage Scattered(const QColor& ground, const QColor& ink, const Motif& motif, int count, double size,
                 quint32 seed, bool outline = false) {
    // No alpha channel, since these tiles are saved as JPEG.
    QImage tile(kTile, kTile, QImage::Format_RGB32);
    tile.fill(ground);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // Outline mode draws with a 1.4 px pen and no fill; otherwise the motif is filled in ink with
    // no pen. A motif may still set its own pen, as snow in main does.
    p.setPen(outline ? QPen(ink, 1.4) : Qt::NoPen);
    p.setBrush(outline ? Qt::NoBrush : QBrush(ink));
    // A fixed seed draws the same tile on every run, so the committed pictures change only when
    // the drawing does.
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        // Each motif draws two bounded values for its place and then one for its size; changing
        // this order changes every tile. The size scales the given one by 0.7 to 1.3.
        const QPointF at(random.bounded(double(kTile)), random.bounded(double(kTile)));
        const double s = size * (0.7 + 0.6 * random.generateDouble());
        // Nine copies a tile apart. A dot of size 7 at x=126 spans 122.5 to 129.5; its copy at
        // x=−2 spans −5.5 to 1.5, so its cut part shows at the left edge.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                motif(p, at + QPointF(dx * kTile, dy * kTile), s);
    }
    return tile;
}

Motif Fill(QPainterPath (*path)(QPointF, double)) {
    // Turns a path-making function into a Motif that paints the path with the painter's current
    // pen and brush.
    return [path](QPainter& p, QPointF c, double s) {
        p.drawPath(path(c, s));
    };
}

QPainterPath Star5(QPointF c, double s) {
    // Fixes the point count at five, so that the function fits Fill's two-parameter pointer type.
    return StarPath(c, s);
}

// A picture with a transparent ground, drawn by `draw`.
QImage Drawn(QSize size, void (*draw)(QPainter&)) {
    // The transparent fill leaves the ground clear in the PNG wherever nothing is drawn.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

void Balloons(QPainter& p) {
    const QColor colours[] = {QColor(230, 40, 60), QColor(250, 180, 20), QColor(40, 120, 220)};
    for (int i = 0; i < 3; ++i) {
        // Three balloons 50 px apart, with the middle one 14 px lower.
        const QPointF c(70 + i * 50, 48 + (i % 2) * 14);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        // Strings run from each balloon's bottom to a shared knot at (120,146); they are drawn
        // first so the balloons cover their upper ends.
        p.drawLine(c + QPointF(0, 32), QPointF(120, 146));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawEllipse(c, 24, 32);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(c + QPointF(-9, -12), 5, 8);
    }
}

// The body, 12 px wide, rises `height` from base, and the flame's tip is 22 px above its top. Diya
// passes height 0 and transparent wax, so only the flame shows.
void Candle(QPainter& p, QPointF base, double height, const QColor& wax) {
    p.setPen(Qt::NoPen);
    p.setBrush(wax);
    p.drawRoundedRect(QRectF(base.x() - 6, base.y() - height, 12, height), 3, 3);
    p.setBrush(QColor(255, 170, 20));
    QPainterPath flame;
    const QPointF tip(base.x(), base.y() - height - 22);
    flame.moveTo(tip);
    flame.cubicTo(tip + QPointF(10, 12), tip + QPointF(8, 20), tip + QPointF(0, 20));
    flame.cubicTo(tip + QPointF(-8, 20), tip + QPointF(-10, 12), tip);
    p.drawPath(flame);
    p.setBrush(QColor(255, 240, 140));
    p.drawEllipse(tip + QPointF(0, 14), 3, 5);
}

void Cake(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 30));
    p.drawRoundedRect(QRectF(50, 80, 140, 60), 8, 8);
    p.setBrush(QColor(255, 230, 240));
    p.drawRoundedRect(QRectF(46, 74, 148, 18), 8, 8);
    for (int i = 0; i < 5; ++i)
        Candle(p, QPointF(68 + i * 26, 76), 30, i % 2 ? QColor(80, 160, 230) : QColor(240, 90, 130));
}

void Rings(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 40), 9));
    // The gold and silver rings are 42 px apart with radius 36, so they overlap.
    p.drawEllipse(QPointF(100, 84), 36, 36);
    p.setPen(QPen(QColor(170, 170, 185), 9));
    p.drawEllipse(QPointF(142, 84), 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 80));
    p.drawPath(HeartPath(QPointF(121, 26), 12));
}

void Bouquet(QPainter& p) {
    p.setPen(QPen(QColor(40, 120, 50), 4));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(120, 146), QPointF(60 + i * 30, 50 + std::abs(i - 2) * 12));
    const QColor colours[] = {QColor(240, 80, 120), QColor(250, 200, 40), QColor(160, 80, 220),
                              QColor(250, 120, 40), QColor(230, 60, 90)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(60 + i * 30, 50 + std::abs(i - 2) * 12);
        p.setBrush(colours[i]);
        Flower(p, c, 22);
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(c, 6, 6);
    }
}

void MoonAndStars(QPainter& p) {
    QPainterPath moon;
    moon.addEllipse(QPointF(110, 76), 52, 52);
    QPainterPath bite;
    bite.addEllipse(QPointF(134, 62), 46, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    // The crescent is a disc with an offset disc cut out of it; the stars keep its brush.
    p.drawPath(moon.subtracted(bite));
    for (const QPointF c : {QPointF(170, 40), QPointF(196, 90), QPointF(150, 120)})
        p.drawPath(StarPath(c, 12));
}

void Sun(QPainter& p) {
    const QPointF c(120, 75);
    p.setPen(QPen(QColor(250, 150, 20), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kTau / 12;
        // Rays run from radius 46 to 66, leaving a gap of 8 px around the disc of radius 38.
        p.drawLine(c + QPointF(46 * std::cos(a), 46 * std::sin(a)),
                   c + QPointF(66 * std::cos(a), 66 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 30));
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(QColor(140, 70, 0), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // 200° to 340° is the lower arc, a smile.
    p.drawArc(QRectF(c.x() - 20, c.y() - 14, 40, 34), 200 * 16, 140 * 16);
    p.setBrush(QColor(140, 70, 0));
    p.drawEllipse(c + QPointF(-12, -10), 3, 4);
    p.drawEllipse(c + QPointF(12, -10), 3, 4);
}

void Tree(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 20));
    p.drawRect(QRectF(112, 124, 16, 22));
    p.setBrush(QColor(20, 120, 50));
    for (int i = 0; i < 3; ++i)
        p.drawPolygon(
            QPolygonF{{120, 22.0 + i * 30}, {78.0 - i * 12, 80.0 + i * 22}, {162.0 + i * 12, 80.0 + i * 22}});
    const QColor baubles[] = {QColor(230, 30, 40), QColor(250, 200, 30), QColor(60, 140, 240)};
    for (int i = 0; i < 7; ++i) {
        p.setBrush(baubles[i % 3]);
        // Modular steps scatter the baubles: for i=2, x=96+(74 mod 50)=120 and y=70+(46 mod
        // 56)=116.
        p.drawEllipse(QPointF(96 + (i * 37) % 50, 70 + (i * 23) % 56), 5, 5);
    }
    p.setBrush(QColor(255, 215, 40));
    p.drawPath(StarPath(QPointF(120, 20), 16));
}

void Fireworks(QPainter& p) {
    const struct {
        QPointF c;
        double r;
        QColor colour;
    } bursts[] = {{{70, 60}, 44, QColor(255, 210, 60)},
                  {{160, 50}, 38, QColor(255, 110, 170)},
                  {{130, 112}, 30, QColor(120, 220, 255)}};
    for (const auto& burst : bursts) {
        p.setPen(QPen(burst.colour, 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 14; ++i) {
            const double a = i * kTau / 14;
            // Fourteen rays per burst, each from 0.3·r out to r.
            p.drawLine(burst.c + QPointF(burst.r * 0.3 * std::cos(a), burst.r * 0.3 * std::sin(a)),
                       burst.c + QPointF(burst.r * std::cos(a), burst.r * std::sin(a)));
        }
    }
}

void Eggs(QPainter& p) {
    const QColor colours[] = {QColor(250, 160, 200), QColor(140, 210, 120), QColor(120, 180, 250)};
    for (int i = 0; i < 3; ++i) {
        // Eggs 50 px apart, with the middle one 10 px higher; each gets a white and a yellow band.
        const QPointF c(70 + i * 50, 84 - (i % 2) * 10);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        Egg(p, c, 44);
        p.setPen(QPen(Qt::white, 5));
        p.drawLine(c + QPointF(-30, -6), c + QPointF(30, -6));
        p.setPen(QPen(QColor(255, 240, 120), 4));
        p.drawLine(c + QPointF(-32, 12), c + QPointF(32, 12));
    }
}

void Diya(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        const QPointF base(60 + i * 60, 130 - (i % 2) * 14);
        QPainterPath bowl;
        bowl.moveTo(base + QPointF(-30, -16));
        // The curve dips below base from rim to rim, and closeSubpath draws the straight top edge.
        bowl.cubicTo(base + QPointF(-24, 10), base + QPointF(24, 10), base + QPointF(30, -16));
        bowl.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 100, 30));
        p.drawPath(bowl);
        p.setBrush(QColor(250, 220, 120));
        p.drawEllipse(base + QPointF(0, -8), 4, 3);
        Candle(p, base + QPointF(0, -14), 0, Qt::transparent);
    }
}

void MemorialCandle(QPainter& p) {
    // The flame's tip sits at 146−86−22=38.
    Candle(p, QPointF(120, 146), 86, QColor(248, 246, 240));
}

void PartyStars(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 230));
    p.drawPolygon(QPolygonF{{120, 14}, {92, 120}, {148, 120}});
    p.setBrush(QColor(250, 210, 40));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(120 - 6 * i + 6, 40 + i * 24), 5, 5);
    p.setBrush(QColor(240, 60, 110));
    p.drawEllipse(QPointF(120, 12), 9, 9);
    const QColor colours[] = {QColor(250, 80, 90), QColor(40, 190, 120), QColor(250, 170, 20)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(colours[i % 3]);
        // The first three stars sit at x=40, 56, 72 and the rest at 150+14i; y=30+(37i mod 90), so
        // i=3 gives (192,51) and i=5 gives (220,35).
        p.drawPath(StarPath(QPointF(i < 3 ? 40 + i * 16 : 150 + i * 14, 30 + (i * 37) % 90), 10));
    }
}

// The frame where a photo belongs: a gilded mat around a pale window with a small camera in it.
void PhotoFrame(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 40), 4));
    p.setBrush(QColor(214, 178, 94));
    // The 4 px pen's outer edge reaches the picture's border at 0.
    p.drawRoundedRect(QRectF(2, 2, 316, 236), 10, 10);
    p.setPen(QPen(QColor(150, 110, 40), 2));
    p.setBrush(QColor(250, 248, 242));
    p.drawRect(QRectF(22, 22, 276, 196));
    p.setPen(QPen(QColor(180, 175, 165), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(124, 100, 72, 48), 6, 6);
    p.drawRect(QRectF(146, 90, 28, 10));
    p.drawEllipse(QPointF(160, 124), 14, 14);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2; a failed folder or save exits with 1.
    if (argc != 2)
        return 2;
    QDir folder(argv[1]);
    if (!folder.mkpath("."))
        return 1;
    // This pen overrides Scattered's 1.4 px outline pen, and outline mode keeps the brush off, so
    // the snowflake shows as 1.5 px lines.
    auto snow = [](QPainter& p, QPointF c, double s) {
        p.setPen(QPen(QColor(235, 245, 255), 1.5));
        Snowflake(p, c, s);
    };
    // Each entry is ground, ink, motif, count, base size and seed; a distinct seed per tile keeps
    // the scatterings apart. All tiles are drawn before any is saved.
    const std::pair<const char*, QImage> backgrounds[] = {
        {"confetti.jpg", Scattered(QColor(214, 238, 255), QColor(255, 190, 90), Dot, 26, 7, 11)},
        {"golddots.jpg", Scattered(QColor(20, 28, 60), QColor(190, 150, 60), Dot, 30, 4, 12)},
        {"ivoryhearts.jpg",
         Scattered(QColor(252, 247, 236), QColor(244, 222, 214), Fill(HeartPath), 8, 7, 13)},
        {"mintflowers.jpg", Scattered(QColor(222, 245, 232), QColor(200, 232, 210), Flower, 8, 10, 14)},
        {"babystars.jpg", Scattered(QColor(232, 240, 252), QColor(255, 246, 200), Fill(Star5), 10, 8, 15)},
        {"sunnyflowers.jpg", Scattered(QColor(255, 249, 215), QColor(255, 234, 160), Flower, 8, 10, 16)},
        {"snowgreen.jpg", Scattered(QColor(16, 70, 40), QColor(235, 245, 255), snow, 8, 9, 17, true)},
        {"nightstars.jpg", Scattered(QColor(12, 14, 44), QColor(240, 230, 160), Fill(Star5), 14, 4, 18)},
        {"lilaceggs.jpg", Scattered(QColor(240, 232, 250), QColor(228, 214, 244), Egg, 8, 9, 19)},
        {"purplegold.jpg", Scattered(QColor(60, 10, 70), QColor(200, 150, 40), Dot, 36, 3, 20)},
        {"softgrey.jpg", Scattered(QColor(232, 232, 238), QColor(224, 224, 232), Dot, 40, 10, 21)},
        {"partyconfetti.jpg", Scattered(QColor(255, 236, 214), QColor(255, 205, 170), Dot, 30, 7, 22)},
    };
    // JPEG at quality 85. The first failed save stops the run, and files already written stay.
    for (const auto& [name, tile] : backgrounds)
        if (!tile.save(folder.filePath(name), "JPG", 85))
            return 1;
    // Every ornament is 240 × 150 except the photo frame, at 320 × 240.
    constexpr QSize kOrnament(240, 150);
    const std::tuple<const char*, QSize, void (*)(QPainter&)> ornaments[] = {
        {"balloons.png", kOrnament, Balloons},
        {"cake.png", kOrnament, Cake},
        {"rings.png", kOrnament, Rings},
        {"bouquet.png", kOrnament, Bouquet},
        {"moon.png", kOrnament, MoonAndStars},
        {"sun.png", kOrnament, Sun},
        {"tree.png", kOrnament, Tree},
        {"fireworks.png", kOrnament, Fireworks},
        {"eggs.png", kOrnament, Eggs},
        {"diya.png", kOrnament, Diya},
        {"candle.png", kOrnament, MemorialCandle},
        {"partyhat.png", kOrnament, PartyStars},
        {"photoframe.png", QSize(320, 240), PhotoFrame},
    };
    for (const auto& [name, size, draw] : ornaments)
        if (!Drawn(size, draw).save(folder.filePath(name), "PNG"))
            return 1;
    return 0;
}
