#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <map>
#include <memory>

namespace pls::page {
class Document;
class EditHistory;
} // namespace pls::page

// The pages the editor showed while the program runs, each with its undo history: leaving a page keeps it
// with its history, and coming back to it shows it again as it was left, history and all, as long as its file
// is still as it was then. Pages are known by their file name in the project.
class PageHistories {
public:
    PageHistories();
    ~PageHistories();

    struct Page {
        std::unique_ptr<pls::page::Document> document;
        pls::page::EditHistory* history; // owned here, kept with the page
    };

    // Keeps the page that is left; fileNow is what its file holds now.
    void Leave(const QString& path, std::unique_ptr<pls::page::Document> document, const QByteArray& fileNow);
    // The page to show for the file. The kept page comes back when the file is as it was left; showing the
    // same file again (a reload) keeps the page only when the file reads as the same page. Otherwise the file
    // is parsed and its history starts empty.
    Page Enter(const QString& path, const QByteArray& fileBytes, bool reload);
    // The pages' files changed their names all at once (from, to): each kept page follows its file.
    void Rename(const QList<QPair<QString, QString>>& renames);
    // Forgets every kept page and empties the history of the page being shown.
    void Clear();

private:
    struct Kept;
    std::map<QString, std::unique_ptr<Kept>> pages_;
};
