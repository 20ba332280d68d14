#pragma once

#include "AppState.h"
#include "PageSurface.h"

#include <QByteArray>

// Whether the project holds work that is kept nowhere but here: the page on show changed since it was last
// loaded or written, or, in the unsaved project, anything made at all (its pages live only in the working
// folder). The title's mark and the quit and discard questions follow it.
class UnsavedWork {
public:
    UnsavedWork(const AppState& state, const PageSurface& surface) : state_(state), surface_(surface) {}

    // The page on show is what its file holds (just loaded or written).
    void PageMatchesFile();
    // A step of the page's history ended; compared with the file's page only until a change is seen.
    void PageMayHaveChanged();
    // Pages were added, deleted, moved or given a theme.
    void ProjectChanged() { projectChanged_ = true; }
    // The project is kept as it stands: saved under a name, just opened, or new and empty.
    void ProjectKept();

    bool PageEdited() const { return pageEdited_; }
    bool Any() const;

private:
    const AppState& state_;
    const PageSurface& surface_;
    QByteArray pageAsInFile_;
    bool pageEdited_ = false;
    bool projectChanged_ = false;
};
