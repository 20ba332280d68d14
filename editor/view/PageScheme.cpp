#include "PageScheme.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <algorithm>
#include <optional>

namespace {

// The longest side a photo shows with in the view: more than any screen shows of it, a page included.
constexpr int kViewLongSide = 1600;

// A JPEG photo far larger than a screen is shown from a copy of screen size, upright: the browser engine
// takes seconds to decode and draw twelve megapixels for a picture the page shows 640 pixels wide. Only the
// view sees the copy; the page and its file keep the picture as it is. None for any other picture.
std::optional<QByteArray> ViewCopy(const QString& path) {
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (reader.format() != "jpeg" || std::max(stored.width(), stored.height()) <= kViewLongSide)
        return std::nullopt;
    reader.setAutoTransform(true);
    reader.setScaledSize(stored.scaled(kViewLongSide, kViewLongSide, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (picture.isNull() || !writer.write(picture))
        return std::nullopt;
    return bytes;
}

} // namespace

void PageScheme::Register() {
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl PageScheme::UrlOf(const QString& path) {
    QUrl url;
    url.setScheme(kName);
    url.setPath(path);
    return url;
}

void PageScheme::SetPage(const QString& path, const QByteArray& html) {
    pagePath_ = path;
    pageHtml_ = html;
}

std::optional<QByteArray> PageScheme::ViewCopyOf(const QString& path) {
    const QFileInfo file(path);
    const QString key = path + '\n' + QString::number(file.size()) + '\n' +
                        QString::number(file.lastModified().toMSecsSinceEpoch());
    if (const QByteArray* kept = viewCopies_.object(key))
        return *kept;
    std::optional<QByteArray> copy = ViewCopy(path);
    if (copy)
        viewCopies_.insert(key, new QByteArray(*copy), std::max<qsizetype>(1, copy->size() / 1024));
    return copy;
}

void PageScheme::requestStarted(QWebEngineUrlRequestJob* job) {
    // Decoded whole: a picture named with "#" or "%" is asked for as "%23" or "%25".
    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    QByteArray content;
    QByteArray type;
    if (path == pagePath_) {
        content = pageHtml_;
        type = "text/html;charset=utf-8";
    } else if (std::optional<QByteArray> copy = ViewCopyOf(path)) {
        content = std::move(*copy);
        type = "image/jpeg";
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        content = file.readAll();
        type = QMimeDatabase().mimeTypeForFileNameAndData(path, content).name().toUtf8();
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(content);
    job->reply(type, buffer);
}
