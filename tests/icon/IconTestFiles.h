#pragma once

#include "IconPlanes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Files and pictures made by the icon tests themselves.

// A GIF of `picture`, whose pixels must be among the first four colours of `colours`.
QByteArray GifBytes(const QImage& picture, const QList<QRgb>& colours);
// A picture whose pixels are palette colours that tell where they are.
QImage PalettePicture(int width, int height);
// The icon's mask, `Pic2`, as rows of text from the top: "#" opaque, "." transparent; `rows` rows and
// columns.
QStringList MaskRows(const IconPlanes& planes, int rows);
// Whether every pixel keeps the three surfaces in step: opaque pixels show the same colour in `Pic1` and
// `Pic1Black`, transparent ones the transparent colour and black.
bool PlanesAgree(const IconPlanes& planes);
