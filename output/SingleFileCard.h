#pragma once

#include "AppState.h"
#include "CardReferences.h"
#include "Dialogs.h"

#include <QByteArray>
#include <QList>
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

// How the card carries the files that its pages name.
class CardFiles {
public:
    virtual ~CardFiles() = default;
    // The address that stands for the project's file `name` (a bare file name) in the card; "" when the
    // project has no such file, and the reference is dropped.
    virtual QByteArray Address(const QString& name) = 0;
    // The card's Content-Security-Policy; "" for none.
    virtual QByteArray Policy() const = 0;
    // Whether the card keeps web pictures as web addresses or leaves them out.
    virtual WebPictures Web() const = 0;
};

// The line that closes the card, the single-file card's and the printed card's back.
inline const QString kMadeWithLine = QStringLiteral("This card was made with Pageloft Studio.");

enum class NextPageLinks { Added, Left };

// The card in parts: the style sheet that the pages' tables need, each readable page as its table (in order),
// and the first page's title. With `links` Added, each page but the last gets its Next Page link.
struct CardParts {
    QByteArray css;
    QList<QByteArray> pages;
    QString title;
    LeftOut leftOut; // what the pages name that the card leaves out
};
CardParts SingleFileCardParts(const AppState& state, CardFiles& files, NextPageLinks links);

// The card's HTML; empty when the project has no page that can be read. The pictures go in as data:
// addresses, or as `files` says.
QByteArray SingleFileCardHtml(const AppState& state);
QByteArray SingleFileCardHtml(const AppState& state, CardFiles& files);

enum class CardResult { Cancelled, Written, NoPages, WriteFailed };
struct CardOutcome {
    CardResult result;
    qint64 size = 0; // bytes, when written
};

// Writes the card to `target` in one step: the file holds its old content or the whole card, never a part.
CardOutcome WriteSingleFileCard(const AppState& state, const QString& target);

// Asks first whether to go on when pictures are missing or the pages name what the card cannot carry, then
// asks for a file ("File exists. Replace it?" before an existing one is replaced), writes the card there and
// tells the user its size, or why nothing was written.
CardOutcome SaveSingleFileCard(const AppState& state, Dialogs& dialogs, QWidget* owner);
