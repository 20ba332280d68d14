#pragma once

#include "AppState.h"

#include <QByteArray>
#include <QString>

// The packaged form of the project folder: every page with bare picture names and a Next Page link to the
// page after it, no picture that no page shows, and every name one that the recipient's Windows can hold.

// Writes the packaged form of `state.ProjectFolder` into the empty folder `packFolder`: the pages rewritten,
// the pictures they show and every other file copied, each under a Windows-safe name (see WindowsSafeRenames)
// that the pages name. The project folder is only read, so nothing the user made is ever lost to a build.
// False when a file could not be written there.
bool GatherGiftletContents(const AppState& state, const QString& packFolder);

// About how large the Giftlet of the project would be: the stub and every file that the packaged form keeps,
// as it is (pictures hardly shrink in the archive). The folder is only read.
qint64 EstimatedGiftletSize(const AppState& state);

// `pageText` with the Next Page link inserted before "</BODY>" when the page (numbered by its file name) is
// not the last of `pageCount` and does not hold the current link text already.
QByteArray AddNextPageLink(const AppState& state, const QString& pageFile, const QByteArray& pageText,
                           int pageCount);
