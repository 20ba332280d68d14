#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Picture files made by the tests themselves.

// A picture whose every pixel tells where it is: red 4 x column, green 4 x row.
QImage PositionPicture(int width, int height);
QImage FilledPicture(int width, int height, QColor color);
// A picture of many colours, as a photo is.
QImage NoisePicture(int width, int height);
// A photo-like picture: smooth colour fields with grain, which JPEG does not compress to nothing.
QImage PhotoPicture(int width, int height);
// The picture in a file format Qt writes ("PNG", "BMP", "WEBP" ...).
QByteArray PictureBytes(const QImage& picture, const char* format);
QByteArray JpegBytes(const QImage& picture, int quality = 90);
// The JPEG with an EXIF block that says how to turn it for showing (6: a quarter turn clockwise, as a phone
// held upright writes it).
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);
// The start of a JPEG followed by noise: no decoder makes a picture of it.
QByteArray DamagedJpeg();
void WritePictureFile(const QString& path, const QByteArray& bytes);
