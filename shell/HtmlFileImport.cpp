#include "HtmlFileImport.h"

#include "CardReferences.h"
#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PageReferences.h"
#include "PictureImport.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <string_view>

namespace {

using pls::page::PageReference;
using pls::page::ReferenceKind;

// The local file a reference of the page in `folder` names, by the URL rules: a file: address or a path
// relative to the page, decoded once; "" when it names no local file.
QString LocalFileOf(const QString& reference, const QDir& folder) {
    const QUrl url(reference.trimmed());
    if (url.scheme().compare("file", Qt::CaseInsensitive) == 0)
        return url.toLocalFile();
    if (!url.isRelative() || url.path().isEmpty())
        return {};
    return folder.filePath(url.path(QUrl::FullyDecoded));
}

class PageImport {
public:
    PageImport(const QString& htmlFile, const QString& projectFolder)
        : folder_(QFileInfo(htmlFile).absoluteDir()), projectFolder_(projectFolder) {}

    void Bring(pls::page::Document& page, const PageReference& reference) {
        const QString value =
            QString::fromStdString(reference.element->attributeOrEmpty(reference.attribute));
        const QString source = LocalFileOf(value, folder_);
        // Only the page's own folder and below: the page may name any file of the person's.
        switch (source.isEmpty() ? CardFileCheck::Outside
                                 : CheckCardFile(folder_.path(), folder_.relativeFilePath(source))) {
        case CardFileCheck::Picture:
            if (const QString name = ImportPicture(projectFolder_, source); !name.isEmpty()) {
                page.setAttribute(*reference.element, reference.attribute,
                                  pls::page::cardFileReference(name.toStdString()));
                return;
            }
            break;
        case CardFileCheck::Missing:
            if (!imported_.missing.contains(value))
                imported_.missing << value;
            return;
        case CardFileCheck::Outside:
        case CardFileCheck::NotAPicture:
            break;
        }
        if (!imported_.leftOut.contains(value))
            imported_.leftOut << value;
        page.removeAttribute(*reference.element, reference.attribute);
    }

    ImportedPage Result(QByteArray html) {
        imported_.html = std::move(html);
        return std::move(imported_);
    }

private:
    QDir folder_;
    QString projectFolder_;
    ImportedPage imported_;
};

// Web and data: pictures stay as the page has them, and so does what names nothing.
bool StaysAsItIs(const PageReference& reference) {
    const ReferenceKind kind = reference.reference.kind;
    return kind == ReferenceKind::Web || kind == ReferenceKind::Data || kind == ReferenceKind::Empty;
}

} // namespace

ImportedPage ImportHtmlFile(const QString& htmlFile, const QString& projectFolder) {
    const FileText file = ReadWholeFile(htmlFile);
    if (file.text.isEmpty())
        return {};
    const auto page =
        pls::page::Document::parse(std::string_view(file.text.constData(), std::size_t(file.text.size())));
    PageImport import(htmlFile, projectFolder);
    for (const PageReference& reference : pls::page::pageReferences(*page)) {
        if (reference.use == pls::page::ReferenceUse::Picture && !StaysAsItIs(reference))
            import.Bring(*page, reference);
    }
    return import.Result(QByteArray::fromStdString(page->source()));
}
