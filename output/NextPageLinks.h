#pragma once

#include "AppState.h"

#include <QByteArray>
#include <QString>

// The link from each page of a card to the next, as the Giftlet and the single-file card add it.

// `pageText` with the Next Page link inserted before "</BODY>" when the page (numbered by its file name) is
// not the last of `pageCount` and does not hold the current link text already.
QByteArray AddNextPageLink(const AppState& state, const QString& pageFile, const QByteArray& pageText,
                           int pageCount);
