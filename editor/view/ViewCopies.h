#pragma once

#include <QByteArray>
#include <QCache>
#include <QSet>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>

// What the view is served for a file of the page's folder. A JPEG photo far larger than a screen is served
// as an upright copy of screen size: the browser engine takes seconds to decode and draw twelve megapixels
// for a picture the page shows 640 pixels wide. Only the view sees the copy; the page and its file keep the
// picture as it is. Copies are kept by the file's content, so a photo copied into the project is served from
// the copy made while it was being looked at, and an edited photo gets a new one. Safe from any thread.
class ViewCopies {
public:
    struct Served {
        QByteArray content;
        QByteArray type;
    };

    // Nothing when the file cannot be read or is larger than any picture (64 MB).
    std::optional<Served> Serve(const QString& path);

private:
    // The copy for content with this key, made by this thread or waited for when another makes it.
    std::optional<QByteArray> CopyOf(const QByteArray& key, const QByteArray& content);

    std::mutex mutex_;
    std::condition_variable made_;
    QSet<QByteArray> making_;
    QCache<QByteArray, QByteArray> copies_{64 * 1024}; // in kilobytes
};
