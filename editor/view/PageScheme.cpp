#include "PageScheme.h"

#include "CardReferences.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void PageScheme::Register() {
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

namespace {

// A showing's addresses begin "/~N", the file's path follows.
QString FilePath(const QUrl& url) {
    static const QRegularExpression showing("^/~\\d+(?=/)");
    // Decoded whole: a picture named with "#" or "%" is asked for as "%23" or "%25".
    return url.path(QUrl::FullyDecoded).remove(showing);
}

} // namespace

QUrl PageScheme::SetPage(const QString& path, const QByteArray& html) {
    pagePath_ = path;
    pageHtml_ = html;
    QUrl url;
    url.setScheme(kName);
    url.setPath("/~" + QString::number(++showings_) + path);
    return url;
}

void PageScheme::Prepare(const QString& path) {
    pool_.start([this, path] { copies_.Serve(path); });
}

void PageScheme::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString path = FilePath(job->requestUrl());
    if (path == pagePath_) {
        auto* buffer = new QBuffer(job);
        buffer->setData(pageHtml_);
        job->reply("text/html;charset=utf-8", buffer);
        return;
    }
    const QString folder = QFileInfo(pagePath_).path();
    pool_.start([this, folder, path, job = QPointer(job)] {
        // A page may name any path; the view shows only the files of the page's own folder.
        std::optional<ViewCopies::Served> served =
            IsCardFile(folder, QDir(folder).relativeFilePath(path)) ? copies_.Serve(path) : std::nullopt;
        QMetaObject::invokeMethod(this, [job, served = std::move(served)] {
            // Gone when the page went away before its picture came.
            if (!job)
                return;
            if (!served) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            auto* buffer = new QBuffer(job);
            buffer->setData(served->content);
            job->reply(served->type, buffer);
        });
    });
}
