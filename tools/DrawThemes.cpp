// Draws the theme backgrounds (JPEG tiles) and the Hearts theme's heart picture (a GIF with a transparent
// background) into the folder given as the only argument. The pictures are committed; run this again after
// changing a drawing.
//
// Every background is periodic over its tile, so the page shows no seams where the browser repeats it: all
// noise comes from lattices that wrap around and all waves fit a whole number of times into the tile.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kTile = 256;
constexpr double kTau = 6.283185307179586;

// Smooth noise in 0..1 that repeats every kTile pixels; cells is how many lattice cells span the tile.
class TileNoise {
public:
    TileNoise(int cells, quint32 seed) : cells_(cells), values_(cells * cells) {
        QRandomGenerator random(seed);
        for (double& v : values_)
            v = random.generateDouble();
    }
    double At(double x, double y) const {
        const double gx = x * cells_ / kTile, gy = y * cells_ / kTile;
        const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
        const double fx = Smooth(gx - x0), fy = Smooth(gy - y0);
        const double top = Lerp(Value(x0, y0), Value(x0 + 1, y0), fx);
        const double bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), fx);
        return Lerp(top, bottom, fy);
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    double Value(int x, int y) const {
        const int wx = ((x % cells_) + cells_) % cells_, wy = ((y % cells_) + cells_) % cells_;
        return values_[wy * cells_ + wx];
    }
    int cells_;
    std::vector<double> values_;
};

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage Shade(const std::function<QColor(int, int)>& colour) {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            image.setPixelColor(x, y, colour(x, y));
    return image;
}

// A noise field whose lattices are precomputed once per picture (the octaves are costly to rebuild per
// pixel).
class Field {
public:
    Field(int cells, quint32 seed, int octaves = 4) {
        for (int i = 0; i < octaves; ++i)
            layers_.emplace_back(cells << i, seed + i);
    }
    double At(double x, double y) const {
        double sum = 0, weight = 1, total = 0;
        for (const TileNoise& layer : layers_) {
            sum += weight * layer.At(x, y);
            total += weight;
            weight /= 2;
        }
        return sum / total;
    }

private:
    std::vector<TileNoise> layers_;
};

// Soft pastel bands running diagonally, once around the colour wheel per tile.
QImage Rainbow() {
    const Field wobble(2, 11, 2);
    return Shade([&](int x, int y) {
        const double t = double(x + y) / kTile + 0.15 * std::sin(kTau * y / kTile) + 0.1 * wobble.At(x, y);
        return QColor::fromHslF(float(t - std::floor(t)), 0.75f, 0.88f);
    });
}

// Small hearts on a deep wine ground, in a brick pattern that wraps.
QImage Hearts() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    image.fill(QColor(34, 2, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int step = kTile / 4;
    for (int row = -1; row <= 4; ++row)
        for (int col = -1; col <= 4; ++col) {
            const double cx = col * step + (row % 2 ? step / 2.0 : 0) + step / 2.0;
            const double cy = row * step + step / 2.0;
            QPainterPath heart;
            const double s = step * 0.28;
            heart.moveTo(cx, cy + s);
            heart.cubicTo(cx - 2.2 * s, cy - 0.2 * s, cx - 0.9 * s, cy - 1.6 * s, cx, cy - 0.5 * s);
            heart.cubicTo(cx + 0.9 * s, cy - 1.6 * s, cx + 2.2 * s, cy - 0.2 * s, cx, cy + s);
            p.setBrush(QColor(70, 6, 30));
            p.drawPath(heart);
        }
    return image;
}

// Light brushed metal: fine streaks along the rows.
QImage Silver() {
    const Field streaks(64, 21, 2);
    const Field sheen(2, 27, 2);
    return Shade([&](int x, int y) {
        const double v = streaks.At(0, y) * 0.6 + sheen.At(x, y) * 0.4;
        return Mix(QColor(214, 218, 224), QColor(244, 246, 250), v);
    });
}

// A clouded field of two colours.
QImage Clouds(const QColor& dark, const QColor& light, int cells, quint32 seed) {
    const Field field(cells, seed, 5);
    return Shade([&](int x, int y) { return Mix(dark, light, (field.At(x, y) - 0.25) * 2); });
}

// White marble: a pale ground with soft grey veins.
QImage Marble() {
    const Field turbulence(4, 41, 5);
    return Shade([&](int x, int y) {
        const double vein = std::abs(std::sin(kTau * (double(x) / kTile + 2.0 * turbulence.At(x, y))));
        return Mix(QColor(206, 208, 214), QColor(250, 250, 248), std::pow(vein, 0.35));
    });
}

// Stars of several brightnesses on a night sky; each star is drawn at every place where the tile repeats it.
QImage Stars() {
    const Field haze(4, 51, 4);
    QImage image =
        Shade([&](int x, int y) { return Mix(QColor(2, 2, 10), QColor(14, 10, 34), haze.At(x, y)); });
    QRandomGenerator random(57);
    for (int i = 0; i < 140; ++i) {
        const int x = random.bounded(kTile), y = random.bounded(kTile);
        const int level = 120 + random.bounded(136);
        image.setPixelColor(x, y, QColor(level, level, std::min(255, level + 20)));
        if (i % 9 == 0) {
            const QColor glow(level / 2, level / 2, level / 2 + 10);
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                image.setPixelColor((x + dx + kTile) % kTile, (y + dy + kTile) % kTile, glow);
        }
    }
    return image;
}

// A woven damask: a fine weave under a large flower-like figure, both in the same family of colours.
QImage Brocade(const QColor& ground, const QColor& figure) {
    const Field grain(16, 61, 3);
    return Shade([&](int x, int y) {
        const double weave = 0.5 + 0.25 * std::sin(kTau * 64 * x / kTile) * std::sin(kTau * 64 * y / kTile);
        const double u = kTau * x / kTile, v = kTau * y / kTile;
        const double motif =
            std::pow(std::abs(std::sin(2 * u) * std::sin(2 * v) + 0.5 * std::cos(4 * u + 2 * v)), 3.0);
        const QColor base = Mix(ground, figure, 0.6 * std::clamp(motif, 0.0, 1.0));
        return Mix(base, base.lighter(112), weave * 0.5 + grain.At(x, y) * 0.3);
    });
}

// Paper: a fibrous ground.
QImage Paper(const QColor& dark, const QColor& light) {
    const Field fibres(16, 71, 4);
    const Field speckle(64, 77, 1);
    return Shade(
        [&](int x, int y) { return Mix(dark, light, fibres.At(x, y) * 0.6 + speckle.At(x, y) * 0.4); });
}

// Pink with thin deeper pink stripes, 16 to the tile.
QImage Pinstripe() {
    const Field grain(16, 81, 2);
    return Shade([&](int x, int y) {
        const bool stripe = (x + 8) % (kTile / 16) == 0;
        const QColor base = stripe ? QColor(236, 170, 200) : QColor(252, 222, 234);
        return Mix(base, base.darker(104), grain.At(x, y));
    });
}

// The Hearts theme's picture: a row of hearts joined by a ribbon, 400 x 80, on a transparent ground.
QImage HeartTop() {
    QImage image(400, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 120, 170), 3));
    QPainterPath ribbon;
    ribbon.moveTo(10, 40);
    for (int i = 0; i < 8; ++i)
        ribbon.quadTo(35 + i * 50, i % 2 ? 60 : 20, 60 + i * 50, 40);
    p.drawPath(ribbon);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double cx = 40 + i * 80, cy = 40, s = i == 2 ? 26 : 18;
        QPainterPath heart;
        heart.moveTo(cx, cy + s);
        heart.cubicTo(cx - 2.2 * s, cy - 0.2 * s, cx - 0.9 * s, cy - 1.6 * s, cx, cy - 0.5 * s);
        heart.cubicTo(cx + 0.9 * s, cy - 1.6 * s, cx + 2.2 * s, cy - 0.2 * s, cx, cy + s);
        p.setBrush(i == 2 ? QColor(230, 20, 90) : QColor(255, 60, 130));
        p.drawPath(heart);
    }
    return image;
}

// GIF (version 89a) with colour 0 transparent: Qt reads GIF but does not write it. The picture is drawn
// without smoothing, so its few colours fit the palette as they are. The LZW stream sends a clear code before
// the code table would grow, so every code stays 9 bits wide: larger than a real encoder's output, but valid
// and simple.
QByteArray GifOf(const QImage& picture) {
    QList<QRgb> table{0};
    std::vector<uchar> indices;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            qsizetype index = 0;
            if (qAlpha(pixel) >= 128) {
                index = table.indexOf(pixel | 0xFF000000, 1);
                if (index < 0 && table.size() < 256) {
                    table.append(pixel | 0xFF000000);
                    index = table.size() - 1;
                }
            }
            indices.push_back(uchar(std::max<qsizetype>(index, 0)));
        }
    const int transparent = 0;
    table.resize(256);
    QByteArray out("GIF89a");
    auto word = [&out](int v) {
        out.append(char(v & 0xFF)).append(char(v >> 8));
    };
    word(picture.width());
    word(picture.height());
    out.append(char(0xF7)).append(char(0)).append(char(0));
    for (QRgb c : table)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append("\x21\xF9\x04", 3).append(char(1));
    word(0);
    out.append(char(transparent)).append(char(0));
    out.append(char(0x2C));
    word(0);
    word(0);
    word(picture.width());
    word(picture.height());
    out.append(char(0)).append(char(8));

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 9;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr int kClear = 256, kEnd = 257, kRunBeforeClear = 250;
    int sinceClear = 0;
    code(kClear);
    for (uchar index : indices) {
        if (sinceClear++ == kRunBeforeClear) {
            code(kClear);
            sinceClear = 1;
        }
        code(index);
    }
    code(kEnd);
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size())).append(block);
    }
    out.append(char(0)).append(char(0x3B));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::function<QImage()>> backgrounds[] = {
        {"rainbow.jpg", Rainbow},
        {"heart.jpg", Hearts},
        {"silver.jpg", Silver},
        {"forest.jpg",
         [] {
             return Clouds(QColor(8, 36, 14), QColor(30, 76, 34), 4, 31);
         }},
        {"ruby.jpg",
         [] {
             return Clouds(QColor(70, 0, 14), QColor(140, 10, 36), 4, 33);
         }},
        {"deepblue.jpg",
         [] {
             return Clouds(QColor(2, 10, 40), QColor(10, 34, 92), 4, 35);
         }},
        {"stars.jpg", Stars},
        {"parchment.jpg",
         [] {
             return Clouds(QColor(222, 198, 150), QColor(248, 236, 204), 4, 37);
         }},
        {"white.jpg", Marble},
        {"brocade.jpg",
         [] {
             return Brocade(QColor(30, 24, 20), QColor(58, 46, 38));
         }},
        {"brocblue.jpg",
         [] {
             return Brocade(QColor(214, 200, 236), QColor(238, 230, 250));
         }},
        {"brocred.jpg",
         [] {
             return Brocade(QColor(250, 210, 184), QColor(255, 232, 214));
         }},
        {"paper.jpg",
         [] {
             return Paper(QColor(28, 24, 22), QColor(44, 38, 34));
         }},
        {"pink.jpg", Pinstripe},
    };
    for (const auto& [name, draw] : backgrounds)
        if (!draw().save(folder.filePath(name), "JPG", 85))
            return 1;
    QFile gif(folder.filePath("hearttop.gif"));
    return gif.open(QIODevice::WriteOnly) && gif.write(GifOf(HeartTop())) > 0 ? 0 : 1;
}
