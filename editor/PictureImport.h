#pragma once

#include <QString>
#include <optional>

// Bringing a picture file into the project folder, so that the project stays self-contained.

// What the "Select Picture" dialogs of the page offer: the pictures every browser shows.
inline const QString kWebGraphicsName = QStringLiteral("Web Graphics(*.gif;*.jpg;*.jpeg;*.png)");
inline const QString kWebGraphicsPattern = QStringLiteral("*.gif;*.jpg;*.jpeg;*.png");

// The name a picture takes in the project: its file name made Windows-safe (see WindowsSafeName), then every
// blank and every character that means something in a web address or in HTML (# % & ? ') made "_", so that
// the name is its own address everywhere the card goes.
QString WebSafeName(const QString& sourcePath);

// Copies the picture into `projectFolder` under its web-safe name and returns that bare name; "" when the
// copy failed. A picture already lying there under that name stays as it is. The copy appears whole or not
// at all: an earlier file of that name is replaced only by a complete copy.
QString ImportPicture(const QString& projectFolder, const QString& sourcePath);

struct TypedSize {
    QString width;
    QString height;
};
// An IMG element naming the picture, with the width and height as typed when they are given.
QString PictureHtml(const QString& name, const std::optional<TypedSize>& size = std::nullopt);
