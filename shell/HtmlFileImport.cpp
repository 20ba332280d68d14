#include "HtmlFileImport.h"

#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PictureImport.h"
#include "PictureReference.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <string_view>

namespace {

bool IsFromElsewhere(const QString& reference) {
    const QString scheme = QUrl(reference).scheme().toLower();
    return reference.isEmpty() || reference.startsWith("//") ||
           (scheme.size() > 1 && scheme != "file"); // one letter is a drive, as in "C:/pictures/a.jpg"
}

// The local file a reference of the page in `folder` stands for.
QString LocalFileOf(const QString& reference, const QDir& folder) {
    if (reference.startsWith("file:", Qt::CaseInsensitive))
        return QUrl(reference).toLocalFile();
    const QString path = QUrl::fromPercentEncoding(reference.section('#', 0, 0).section('?', 0, 0).toUtf8());
    return QDir::isAbsolutePath(path) ? path : folder.filePath(path);
}

} // namespace

ImportedPage ImportHtmlFile(const QString& htmlFile, const QString& projectFolder) {
    const FileText file = ReadWholeFile(htmlFile);
    if (file.text.isEmpty())
        return {};
    const auto page =
        pls::page::Document::parse(std::string_view(file.text.constData(), std::size_t(file.text.size())));
    const QDir folder = QFileInfo(htmlFile).absoluteDir();
    ImportedPage imported;
    for (pls::page::Element* element : std::vector(page->allElements())) {
        const char* attribute = element->hasTag("IMG")    ? "src"
                                : element->hasTag("BODY") ? "background"
                                                          : nullptr;
        if (!attribute || !element->attribute(attribute))
            continue;
        const QString reference = QString::fromStdString(*element->attribute(attribute)).trimmed();
        if (IsFromElsewhere(reference))
            continue;
        const QString source = LocalFileOf(reference, folder);
        const QString name = FileExists(source) ? ImportPicture(projectFolder, source) : QString();
        if (name.isEmpty()) {
            if (!imported.missing.contains(reference))
                imported.missing << reference;
            continue;
        }
        page->setAttribute(*element, attribute, PictureReferenceOf(name).toStdString());
    }
    imported.html = QByteArray::fromStdString(page->source());
    return imported;
}
