/*
 * Draws a small picture of a page file without a browser. It starts from a white image, which is
 * the result when the file reads empty. Otherwise it parses the page and shrinks everything by the
 * sketch width over `kPageWidth`. It lays down the background colour, then the background picture
 * as tiles. Next comes the first IMG, centred at the top, and then the start of the text, wrapped
 * below it in the body's text colour.
 */
#include "PageSketch.h"

#include "CardReferences.h"
#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PageBody.h"
#include "PageText.h"

#include <QColor>
#include <QFileInfo>
#include <QPainter>
#include <string_view>

namespace {

using pls::page::BodyAttribute;

// The width of the window a card is usually seen in, in pixels: the sketch shrinks the page from it.
constexpr double kPageWidth = 800;
// At most this many characters of the page text are drawn, after runs of white space are
// collapsed.
constexpr int kTextCharacters = 160;

QString Attribute(const pls::page::Element* element, std::string_view name) {
    // No element gives an empty string, the same as a missing attribute.
    return element ? QString::fromStdString(element->attributeOrEmpty(name)) : QString();
}

// A string that QColor cannot parse, the empty one included, gives an invalid colour, so the
// fallback is used.
QColor ColorOr(const QString& text, const QColor& fallback) {
    const QColor color(text);
    return color.isValid() ? color : fallback;
}

QImage PictureBeside(const QString& pageFile, const QString& reference) {
    // The reference is resolved from the page file's own folder. An empty path, or a file QImage
    // cannot read, gives a null image, which the callers test with `isNull`.
    const QString path = CardPicturePath(QFileInfo(pageFile).path(), reference);
    return path.isEmpty() ? QImage() : QImage(path);
}

const pls::page::Element* FirstPicture(const pls::page::Document& page) {
    // The first IMG in the order `allElements` gives.
    for (const pls::page::Element* element : page.allElements())
        if (element->hasTag("IMG"))
            return element;
    return nullptr;
}

} // namespace

QImage PageSketch(const QString& pageFile, QSize size) {
    QImage sketch(size, QImage::Format_RGB32);
    sketch.fill(Qt::white);
    const QByteArray bytes = ReadWholeFile(pageFile).text;
    if (bytes.isEmpty())
        return sketch;
    auto page = pls::page::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // For example, a 64-wide sketch gives 64 / 800 = 0.08 and a 120-wide one gives 0.15.
    const double scale = size.width() / kPageWidth;
    QPainter painter(&sketch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(sketch.rect(), ColorOr(QString::fromStdString(page->backgroundColor()), Qt::white));
    pls::page::PageBody body(*page);
    const QImage back =
        PictureBeside(pageFile, QString::fromStdString(body.attribute(BodyAttribute::Background)));
    if (!back.isNull())
        painter.fillRect(sketch.rect(), QBrush(back.scaled(std::max(1, int(back.width() * scale)),
                                                           std::max(1, int(back.height() * scale)))));
    int top = 2;
    const QImage picture = PictureBeside(pageFile, Attribute(FirstPicture(*page), "src"));
    if (!picture.isNull()) {
        // The width is kept between 4 and the sketch width minus 4, and the height follows the
        // aspect ratio. On a 120-wide sketch, a 600 px picture becomes 90 wide and a 2000 px one
        // 116.
        const QImage small = picture.scaledToWidth(
            std::clamp(int(picture.width() * scale), 4, size.width() - 4), Qt::SmoothTransformation);
        painter.drawImage((size.width() - small.width()) / 2, top, small);
        // The text starts 2 px below the picture, or at 2 px when there is none.
        top += small.height() + 2;
    }
    QFont font = painter.font();
    // The font size is a twelfth of the height, but never under 6 px: 90 / 12 gives 7, and 48 / 12
    // gives 4, so 6 is used.
    font.setPixelSize(std::max(6, size.height() / 12));
    painter.setFont(font);
    painter.setPen(ColorOr(QString::fromStdString(body.attribute(BodyAttribute::TextColour)), Qt::black));
    const QString text =
        QString::fromStdString(pls::page::PageText(*page)).simplified().left(kTextCharacters);
    // The text box is inset 3 px at each side and reaches from `top` to the bottom edge.
    painter.drawText(QRect(3, top, size.width() - 6, size.height() - top), Qt::TextWordWrap, text);
    return sketch;
}
