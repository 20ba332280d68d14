#include "PictureImport.h"

#include "ModFileOps.h"
#include "WindowsSafeName.h"

#include <QFileInfo>

namespace {

// A value inside double quotes that cannot end the attribute or start markup, whatever the user typed.
QString QuotedValue(const QString& value) {
    return "\"" + value.toHtmlEscaped() + "\"";
}

} // namespace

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
    const QString target = projectFolder + "/" + name;
    const QString source = QFileInfo(sourcePath).canonicalFilePath();
    if (!source.isEmpty() && source == QFileInfo(target).canonicalFilePath())
        return name;
    ClearAttributes(target);
    return CopyWholeFile(sourcePath, target) ? name : QString();
}

QString PictureHtml(const QString& name, const std::optional<TypedSize>& size) {
    QString html = "<IMG SRC=" + QuotedValue(name);
    if (size)
        html += " WIDTH=" + QuotedValue(size->width) + " HEIGHT=" + QuotedValue(size->height);
    return html + ">";
}
