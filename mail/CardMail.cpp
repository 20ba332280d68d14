/*
 * Prepares the card's mail message for one of two scopes. For the current page, the page file's
 * HTML goes to the mail control with its pictures as local file paths. For the whole card,
 * SingleFileCardHtml builds one HTML body, while CidFiles turns each picture name into a cid:
 * reference and records the file to attach. The plain-text part is the text taken from the page
 * file or files, and whole-card texts are joined with a "* * *" divider.
 */
#include "CardMail.h"

#include "CardReferences.h"
#include "Document.h"
#include "MimeText.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "PageText.h"
#include "SingleFileCard.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace {

// The pictures of the card as related parts of the message (RFC 2387), referred to by Content-ID (RFC 2392).
class CidFiles : public CardFiles {
public:
    explicit CidFiles(const QString& folder) : folder_(folder) {}

    // The first request for a name makes a new id and queues the file; later requests reuse that
    // id, so a picture used several times is attached once. An empty name, or a path that is no
    // file, gives an empty address and queues nothing.
    QByteArray Address(const QString& name) override {
        if (const auto known = ids_.constFind(name); known != ids_.constEnd())
            return "cid:" + *known;
        const QString path = folder_ + '/' + name;
        if (name.isEmpty() || !QFileInfo(path).isFile())
            return {};
        const QByteArray id = NewUniqueId();
        ids_.insert(name, id);
        pictures_.append({path, id});
        return "cid:" + id;
    }

    // Mail readers show related parts under addresses of their own; a policy could only block them.
    QByteArray Policy() const override { return {}; }
    // The recipient's mail program asks before it loads them.
    WebPictures Web() const override { return WebPictures::Kept; }

    const QList<MailUC::Picture>& Pictures() const { return pictures_; }

private:
    QString folder_;
    QHash<QString, QByteArray> ids_;
    QList<MailUC::Picture> pictures_;
};

QString PagePath(const AppState& state, int number) {
    return state.ProjectFolder + '/' + PageFileName(number);
}

QString PrepareThisPage(const AppState& state, MailUC& muc) {
    if (!FileExists(state.CurrentPageFile))
        return "Error. Current page file not found.";
    const CardPage page = ReadCardPageFile(state.CurrentPageFile, WebPictures::Kept);
    if (page.html.isEmpty())
        return "Error. Unable to read current page file.";
    QStringList paths;
    for (const QString& name : page.pictures)
        paths.append(state.ProjectFolder + "/" + name);
    // PrepareEmail takes the picture paths as one string joined with "*".
    muc.PrepareEmail(page.html, paths.join('*'), PageFileText(state.CurrentPageFile));
    return {};
}

QString PrepareWholeCard(const AppState& state, MailUC& muc) {
    CidFiles files(state.ProjectFolder);
    const QByteArray html = SingleFileCardHtml(state, files);
    if (html.isEmpty())
        return "Error. The card has no page that could be read.";
    QStringList texts;
    // Pages whose text is empty are left out of the plain text, so no empty section sits between
    // dividers.
    for (int number = 1; number <= CardPageCount(state); ++number) {
        const QString text = PageFileText(PagePath(state, number));
        if (!text.isEmpty())
            texts.append(text);
    }
    muc.PrepareMessage(html, files.Pictures(), texts.join("\n\n* * *\n\n"));
    return {};
}

} // namespace

int CardPageCount(const AppState& state) {
    int count = 0;
    // Counts numbered page files from 1 up to the first missing one, so a gap ends the count. With
    // pages 1, 2 and 4 the count is 2.
    while (FileExists(PagePath(state, count + 1)))
        ++count;
    return count;
}

QString PageFileText(const QString& pageFile) {
    const QByteArray html = ReadWholeFile(pageFile).text;
    const auto page =
        pls::page::Document::parse(std::string_view(html.constData(), std::size_t(html.size())));
    const std::string text = pls::page::PageText(*page);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

LeftOut CardMailLeftOut(const AppState& state, MailScope scope) {
    if (scope == MailScope::WholeCard)
        return CheckCardPages(state.ProjectFolder, WebPictures::Kept).leftOut;
    return ReadCardPageFile(state.CurrentPageFile, WebPictures::Kept).leftOut;
}

QString PrepareCardMail(const AppState& state, MailScope scope, MailUC& muc) {
    return scope == MailScope::WholeCard ? PrepareWholeCard(state, muc) : PrepareThisPage(state, muc);
}
