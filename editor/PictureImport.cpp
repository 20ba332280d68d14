#include "PictureImport.h"

#include "ModFileOps.h"
#include "PictureFile.h"
#include "WindowsSafeName.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace {

// Shown by every browser a card may reach; anything else is converted on its way into the project.
const QStringList kTravelling = {"gif", "jpg", "jpeg", "png"};
const QStringList kConverted = {"bmp", "webp"};

QStringList AcceptedEndings() {
    QStringList endings = kTravelling;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const QString& ending : kConverted) {
        if (readable.contains(ending.toLatin1()))
            endings << ending;
    }
    return endings;
}

// The ending as the picture will be named, without the trailing dots and blanks Windows drops.
QString Ending(const QString& path) {
    return QFileInfo(WindowsSafeName(QFileInfo(path).fileName())).suffix().toLower();
}

// A value inside double quotes that cannot end the attribute or start markup, whatever the user typed.
QString QuotedValue(const QString& value) {
    return "\"" + value.toHtmlEscaped() + "\"";
}

QString ProjectEnding(const QImage& picture) {
    return IsPhoto(picture) ? "jpg" : "png";
}

// A JPEG has no transparency: what was see-through goes on the white of a page as it is written.
bool WriteForProject(const QImage& picture, const QString& path) {
    return path.endsWith(".jpg") ? WriteJpeg(picture, path, 90) : WritePng(picture, path);
}

} // namespace

QString PictureFilterName() {
    return "Pictures(" + PictureFilterPattern() + ")";
}

QString PictureFilterPattern() {
    QStringList patterns;
    for (const QString& ending : AcceptedEndings())
        patterns << "*." + ending;
    return patterns.join(';');
}

bool IsAcceptedPicture(const QString& path) {
    return AcceptedEndings().contains(Ending(path));
}

QString WebSafeName(const QString& sourcePath) {
    QString name = WindowsSafeName(QFileInfo(sourcePath).fileName());
    // Each of these would end or change the page's address of the picture ("#" starts a fragment, "%" an
    // escape, "?" a query), or its HTML ("&", quotes).
    for (QChar& c : name) {
        if (QStringView(u" #%&?'").contains(c))
            c = '_';
    }
    return name;
}

QString ImportPicture(const QString& projectFolder, const QString& sourcePath) {
    QString name = WebSafeName(sourcePath);
    if (!kTravelling.contains(Ending(name))) {
        const QImage picture = DecodePicture(sourcePath);
        if (picture.isNull())
            return {};
        name = QFileInfo(name).completeBaseName() + "." + ProjectEnding(picture);
        const QString target = projectFolder + "/" + name;
        ClearAttributes(target);
        return WriteForProject(picture, target) ? name : QString();
    }
    const QString target = projectFolder + "/" + name;
    const QString source = QFileInfo(sourcePath).canonicalFilePath();
    if (!source.isEmpty() && source == QFileInfo(target).canonicalFilePath())
        return name;
    ClearAttributes(target);
    return CopyWholeFile(sourcePath, target) ? name : QString();
}

bool IsPhoto(const QImage& picture) {
    if (picture.isNull() || picture.hasAlphaChannel())
        return false;
    // A drawing or a screenshot has few colours; a photo has thousands. A grid of samples tells them apart
    // without visiting every pixel of a large picture.
    constexpr int kSamples = 128;
    constexpr int kPhotoColours = 1500;
    QSet<QRgb> colours;
    for (int i = 0; i < kSamples; ++i) {
        const int y = picture.height() * i / kSamples;
        for (int j = 0; j < kSamples; ++j)
            colours.insert(picture.pixel(picture.width() * j / kSamples, y));
    }
    return colours.size() > kPhotoColours;
}

QString SavePastedPicture(const QString& projectFolder, const QImage& picture) {
    if (picture.isNull())
        return {};
    const QString ending = ProjectEnding(picture);
    QString path;
    for (int number = 1; path.isEmpty() || FileExists(path); ++number)
        path = projectFolder + "/Pasted" + QString::number(number) + "." + ending;
    EnsureFolder(projectFolder);
    return WriteForProject(picture, path) ? path : QString();
}

QString PictureHtml(const QString& name, const std::optional<TypedSize>& size) {
    QString html = "<IMG SRC=" + QuotedValue(name);
    if (size)
        html += " WIDTH=" + QuotedValue(size->width) + " HEIGHT=" + QuotedValue(size->height);
    return html + ">";
}
