#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Bringing a picture file into the project folder, so that the project stays self-contained.

// What the page's background dialog offers: the pictures every browser shows.
inline const QString kWebGraphicsName = QStringLiteral("Web Graphics(*.gif;*.jpg;*.jpeg;*.png)");
inline const QString kWebGraphicsPattern = QStringLiteral("*.gif;*.jpg;*.jpeg;*.png");

// What the "Select Picture" dialog of a picture in the page offers: those, and BMP and WebP pictures (where
// this system reads them), which go into the project as PNG or JPEG.
QString PictureFilterName();
QString PictureFilterPattern();
// Whether the file's ending is one of those.
bool IsAcceptedPicture(const QString& path);

// The name a picture takes in the project: its file name made Windows-safe (see WindowsSafeName), then every
// blank and every character that means something in a web address or in HTML (# % & ? ') made "_", so that
// the name is its own address everywhere the card goes. A picture that is converted takes the ending of what
// it becomes.
QString WebSafeName(const QString& sourcePath);

// Copies the picture into `projectFolder` under its web-safe name and returns that bare name; "" when the
// copy failed. A GIF, JPEG or PNG picture goes as it is, and when that very picture already lies there under
// that name, it is taken as it is; any other kind is written as PNG, or as JPEG when it is a photo. A
// different picture of the project keeps its name and its content: the new one takes the first free
// "name_2", "name_3"... The copy appears whole or not at all.
QString ImportPicture(const QString& projectFolder, const QString& sourcePath);

// Whether a picture is best sent as a JPEG: opaque, and of many colours, as a photo is.
bool IsPhoto(const QImage& picture);

// Writes a picture from the clipboard into `projectFolder` under a name no file there has yet ("Pasted1.png",
// or ".jpg" for a photo) and returns its full path; "" when it could not be written.
QString SavePastedPicture(const QString& projectFolder, const QImage& picture);

struct TypedSize {
    QString width;
    QString height;
};
// An IMG element naming the picture, with the width and height as typed when they are given.
QString PictureHtml(const QString& name, const std::optional<TypedSize>& size = std::nullopt);
