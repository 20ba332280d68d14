#pragma once

#include "AppState.h"

#include <QByteArray>
#include <QString>

// The packaged form of the project folder: every page with bare picture names and a Next Page link to the
// page after it, and no picture that no page shows. The working project itself is changed.

// Rewrites the pages of `state.ProjectFolder` and deletes its unused pictures. Other files are left alone.
void GatherGiftletContents(const AppState& state);

// About how large the Giftlet of the project would be: the stub and every file that the packaged form keeps,
// as it is (pictures hardly shrink in the archive). The folder is only read.
qint64 EstimatedGiftletSize(const AppState& state);

// `pageText` with the Next Page link inserted before "</BODY>" when the page (numbered by its file name) is
// not the last of `pageCount` and does not hold the current link text already.
QByteArray AddNextPageLink(const AppState& state, const QString& pageFile, const QByteArray& pageText,
                           int pageCount);

// Renames every file of the project folder whose name the recipient's Windows could not hold (see
// WindowsSafeRenames) and rewrites the pages' references to it.
void MakeNamesWindowsSafe(const AppState& state);
