#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Picture files made by the tests themselves.

// A picture whose every pixel tells where it is: red 4 x column, green 4 x row.
QImage PositionPicture(int width, int height);
QImage FilledPicture(int width, int height, QColor color);
QByteArray JpegBytes(const QImage& picture, int quality = 90);
// The JPEG with an EXIF block that says how to turn it for showing (6: a quarter turn clockwise, as a phone
// held upright writes it).
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);
// The start of a JPEG followed by noise: no decoder makes a picture of it.
QByteArray DamagedJpeg();
void WritePictureFile(const QString& path, const QByteArray& bytes);
