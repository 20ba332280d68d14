/*
 * Tracks unsaved work by comparing the page's source with a snapshot taken when it last matched
 * its file, plus a flag for changes to the project as a whole.
 */
#include "UnsavedWork.h"

void UnsavedWork::PageMatchesFile() {
    pageAsInFile_ = surface_.Source();
    pageEdited_ = false;
}

void UnsavedWork::PageMayHaveChanged() {
    // Once an edit is seen, the source is not compared again until PageMatchesFile takes a new
    // snapshot.
    if (pageEdited_ || surface_.Source() == pageAsInFile_)
        return;
    pageEdited_ = true;
    projectChanged_ = true;
}

void UnsavedWork::ProjectKept() {
    PageMatchesFile();
    projectChanged_ = false;
}

bool UnsavedWork::Any() const {
    // Project changes count only for the project named "Project1"; in any other project only an
    // edited page does.
    return pageEdited_ || (state_.ProjectName == "Project1" && projectChanged_);
}
