#pragma once

#include "IconPlanes.h"
#include "TestPictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Files and pictures made by the icon tests themselves.

// A picture whose pixels are palette colours that tell where they are.
QImage PalettePicture(int width, int height);
// The icon's mask, `Pic2`, as rows of text from the top: "#" opaque, "." transparent; `rows` rows and
// columns.
QStringList MaskRows(const IconPlanes& planes, int rows);
// Whether every pixel keeps the three surfaces in step: opaque pixels show the same colour in `Pic1` and
// `Pic1Black`, transparent ones the transparent colour and black.
bool PlanesAgree(const IconPlanes& planes);
// An icon file whose first image is of 16 x 16 pixels and whose second is the 32 x 32 one of `icon`.
QByteArray WithSmallImageFirst(const QByteArray& icon);
// Where the icon file at `path` and the view of `Pic1` disagree: each pixel the view shows transparent must
// be transparent in the file, each other one of the view's colour. Empty when they agree.
QStringList WhereFileAndViewDiffer(const QString& path, const QImage& view);
