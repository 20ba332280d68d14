#pragma once

#include "AppState.h"
#include "PageSurface.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

// True when a page holds something the user made: anything in its body, a background picture or a title.
bool PageHasContent(const QByteArray& html);

// Keeps a copy of the page being edited while it differs from its file, so that a crash or a power cut costs
// at most the edits of the last interval. The copies live in the program folder's "recovery", one folder per
// project named like it ("Project1" is the unsaved one), each under its page's file name; a page file is
// never written here. There is at most one copy: that of the current page.
class PageRecovery {
public:
    static constexpr std::chrono::seconds kInterval{30};

    PageRecovery(const AppState& state, const PageSurface& surface);

    // The page now shown is what its file holds (just loaded or written): any copy is out of date.
    void PageMatchesFile();
    // Writes the copy when the page changed since it was loaded, written or last copied.
    void CopyIfEdited();
    // Removes every copy.
    void RemoveAll();

    struct Copy {
        QString projectName;
        QString pageFileName;
        QByteArray html;
    };
    // The copies an earlier run left that hold content.
    std::vector<Copy> Leftovers() const;

    QString Folder() const;

private:
    const AppState& state_;
    const PageSurface& surface_;
    QByteArray lastKnown_; // the page as its file or its copy holds it
};
