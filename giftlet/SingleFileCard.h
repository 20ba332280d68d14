#pragma once

#include "AppState.h"
#include "Dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

// The whole project as one HTML file that opens offline in any current browser, on a phone too: every page
// in order as a page-high table cell (a cell, like the page's body, drops the top margin of its first
// paragraph in the quirks mode that the pages render in), with the page's colours, background and font, its
// pictures as data: addresses and its Next Page link jumping to the next page inside the file. Unlike the
// Giftlet's packaged form, the project folder is only read, never changed.

// The file's id of page `number`, the target of the links to it.
QString CardPageId(int number);

// The card's HTML; empty when the project has no page that can be read.
QByteArray SingleFileCardHtml(const AppState& state);

enum class CardResult { Cancelled, Written, NoPages, WriteFailed };
struct CardOutcome {
    CardResult result;
    qint64 size = 0; // bytes, when written
};

// Writes the card to `target` in one step: the file holds its old content or the whole card, never a part.
CardOutcome WriteSingleFileCard(const AppState& state, const QString& target);

// The pictures that the project's pages name and its folder does not hold, each once, in page order.
QStringList MissingPictures(const AppState& state);

// Asks first whether to go on when pictures are missing, then asks for a file ("File exists. Replace it?"
// before an existing one is replaced), writes the card there and tells the user its size, or why nothing was
// written.
CardOutcome SaveSingleFileCard(const AppState& state, Dialogs& dialogs, QWidget* owner);
