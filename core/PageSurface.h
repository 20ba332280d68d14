#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

enum class ApplyDefaults { No, Yes };

// What the project workspace needs of the surface that shows the current page.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    // Shows the page file `path`. With ApplyDefaults::Yes the surface puts its stored body defaults on the
    // page; otherwise it takes them from the page.
    virtual void Navo(const QString& path, ApplyDefaults applyDefaults) = 0;
    // The whole page as HTML; empty when no page is loaded.
    virtual QByteArray Source() const = 0;
    // The page on show now lives at `path` (its project moved there): it is shown from there as it stands,
    // undo history and all, so that its pictures are found beside it.
    virtual void ShowFrom(const QString& path) = 0;
    // Forgets what the surface keeps of the project's pages (their undo histories): another project comes.
    virtual void ForgetPages() = 0;
    // The page files changed their names all at once (full paths, from and to): what the surface keeps of
    // each page, its undo history included, follows its file, and so does the page on show.
    virtual void RenamePages(const QList<QPair<QString, QString>>& renames) = 0;
};
