#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// What a page of the card may carry into an output. Every output (the Giftlet, the single-file card, the
// e-mail, the PDF, the HTML export) reads its pages through ReadCardPage, so they agree on what a page shows
// and none of them reads a file that the card does not hold.
//
// By kind of reference (see page/PageReferences.h):
// - a picture of the card goes with the output, named as the output names it;
// - a file of the card that is not there stays named, so it shows as missing, as it does in the editor;
// - a data: picture stays as it is;
// - a web picture stays a web address where the output is a page that may load from the web (the Giftlet,
//   the e-mail, the HTML export) and is left out where the output loads nothing from outside (the
//   single-file card, the PDF);
// - everything else is left out: a path or address of a file outside the card, a link that leads out of the
//   card's folder, a device or pipe, a file of the card that is not a picture.

// What a file reference of a page finds in the card's folder.
enum class CardFileCheck {
    Picture,     // a regular file inside the folder that reads as a picture a browser shows
    Missing,     // no such file
    Outside,     // a link that leads out of the folder
    NotAPicture, // anything else: not a regular file, or not a picture
};
// `name` is a bare file name (a card file reference's name). Only the file's first bytes are read.
CardFileCheck CheckCardFile(const QString& folder, const QString& name);

// What an output left out of a card.
struct LeftOut {
    QStringList outside;     // the references to files outside the card, as the pages write them
    QStringList notPictures; // the files of the card that are not pictures, by name
    int web = 0;             // web pictures, where the output loads nothing from outside

    bool IsEmpty() const { return outside.isEmpty() && notPictures.isEmpty() && web == 0; }
    void Add(const LeftOut& more);
};

// One line for the person: "Left out: 3 references to files outside this card." and the like; "" when
// nothing was left out.
QString LeftOutLine(const LeftOut& leftOut);

enum class WebPictures { Kept, LeftOut };

// The name a picture has in an output, given its name in the card.
using PictureRename = std::function<QString(const QString& name)>;

struct CardPage {
    QByteArray html;      // the page as the output holds it; empty when there was no page
    QStringList pictures; // the card's pictures the page shows, by their names in the card, once a reference
    QStringList missing;  // the files of the card the page names that are not there
    LeftOut leftOut;
};

CardPage ReadCardPage(const QByteArray& html, const QString& folder, WebPictures web,
                      const PictureRename& rename = {});
// The same for a page file of the card; a missing or unreadable file gives an empty page.
CardPage ReadCardPageFile(const QString& pageFile, WebPictures web, const PictureRename& rename = {});

class Dialogs;
// Tells the person what an output leaves out and asks whether to make it all the same; true at once when
// nothing is left out.
bool AgreesToLeaveOut(Dialogs& dialogs, const LeftOut& leftOut);

// Whether `name` in `folder` is a regular file of the folder: not a link that leads out, a device or a pipe.
bool IsCardFile(const QString& folder, const QString& name);

// The card's pages (wgcard.html, Page2.html, ... in `projectFolder`) as ReadCardPage finds them: the files
// they name that are not there, each once in page order, and what an output would leave out.
struct CardCheck {
    QStringList missing;
    LeftOut leftOut;
};
CardCheck CheckCardPages(const QString& projectFolder, WebPictures web);

// The path of the card's picture that a reference (an attribute's value as the page holds it) names in
// `folder`; "" when it names none.
QString CardPicturePath(const QString& folder, const QString& reference);
