#pragma once

#include "AppState.h"
#include "CardReferences.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The packaged form of the project folder: every page with bare picture names and a Next Page link to the
// page after it, no picture that no page shows, and every name one that the recipient's Windows can hold.

// One file of the packaged form: the project's file it comes from, its name there, and for a page the
// rewritten text that it holds instead of the file's.
struct PackedFile {
    QString source;
    QString name;
    std::optional<QByteArray> page;
};

// The packaged form of `state.ProjectFolder`: the pages rewritten, the pictures they show and every other
// file, each under a Windows-safe name (see WindowsSafeRenames) that the pages name. A page that cannot be
// read is left out. The folder is only read.
std::vector<PackedFile> PackagedFiles(const AppState& state);

// Writes the packaged form into the empty folder `packFolder`. The project folder is only read, so nothing
// the user made is ever lost to a build. `keepGoing`, when given, is asked before each file; false stops.
// False when a file could not be written there, or when stopped.
bool GatherGiftletContents(const AppState& state, const QString& packFolder,
                           const std::function<bool()>& keepGoing = {});

// How large the Giftlet of the project will be (the stub and the archive of the packaged form, each file
// stored or deflated as the archive will have it) and what the packaged form leaves out of the pages (see
// ReadCardPage), from one reading of the folder. The folder is only read.
struct GiftletEstimate {
    qint64 size;
    LeftOut leftOut;
};
GiftletEstimate EstimateGiftlet(const AppState& state);
