#include "PictureImport.h"

#include "MarkupText.h"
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

// A value inside double quotes that cannot end the attribute, whatever the user typed.
QString QuotedValue(const QString& value) {
    return "\"" + EscapedMarkup(value, pls::page::EscapeMode::Attribute) + "\"";
}

QString ProjectEnding(const QImage& picture) {
    return IsPhoto(picture) ? "jpg" : "png";
}

// A JPEG has no transparency: what was see-through goes on the white of a page as it is written.
bool WriteForProject(const QImage& picture, const QString& path) {
    return path.endsWith(".jpg") ? WriteJpeg(picture, path, 90) : WritePng(picture, path);
}

// Whether the file at `target` holds the picture at `source` byte for byte.
bool SamePicture(const QString& source, const QString& target) {
    if (QFileInfo(source).size() != QFileInfo(target).size())
        return false;
    const FileText one = ReadWholeFile(source);
    const FileText other = ReadWholeFile(target);
    return !one.missing && !other.missing && one.text == other.text;
}

// The name the project takes a picture under: its own, unless the project already holds another picture by
// that name, which a page may show; then the first free "name_2", "name_3"... A file there that `isIt`
// finds to be the picture itself is taken as it is.
template <typename IsIt> QString ProjectName(const QString& projectFolder, const QString& name, IsIt isIt) {
    const QFileInfo parts(name);
    QString chosen = name;
    for (int number = 2; FileExists(projectFolder + "/" + chosen) && !isIt(projectFolder + "/" + chosen);
         ++number)
        chosen = parts.completeBaseName() + "_" + QString::number(number) + "." + parts.suffix();
    return chosen;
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
    const QString name = WebSafeName(sourcePath);
    if (!kTravelling.contains(Ending(name))) {
        const QImage picture = DecodePicture(sourcePath);
        if (picture.isNull())
            return {};
        const QString converted =
            ProjectName(projectFolder, QFileInfo(name).completeBaseName() + "." + ProjectEnding(picture),
                        [](const QString&) { return false; });
        return WriteForProject(picture, projectFolder + "/" + converted) ? converted : QString();
    }
    const QString chosen = ProjectName(projectFolder, name,
                                       [&](const QString& there) { return SamePicture(sourcePath, there); });
    const QString target = projectFolder + "/" + chosen;
    if (FileExists(target))
        return chosen;
    return CopyWholeFile(sourcePath, target) ? chosen : QString();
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
