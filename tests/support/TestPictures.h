#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// Picture files made by the tests themselves.

// A picture whose every pixel tells where it is: red 4 x column, green 4 x row.
QImage PositionPicture(int width, int height);
QImage FilledPicture(int width, int height, QColor color);
// A picture of many colours, as a photo is.
QImage NoisePicture(int width, int height);
// A photo-like picture: smooth colour fields with grain, which JPEG does not compress to nothing.
QImage PhotoPicture(int width, int height);
// The picture as a file of the format ("PNG", "ICO", ...) would hold it.
QByteArray PictureBytes(const QImage& picture, const char* format);
QByteArray JpegBytes(const QImage& picture, int quality = 90);
// The JPEG with an EXIF block that says how to turn it for showing (6: a quarter turn clockwise, as a phone
// held upright writes it).
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);
// The start of a JPEG followed by noise: no decoder makes a picture of it.
QByteArray DamagedJpeg();
// A GIF of `picture`, whose pixels must be among the first four colours of `colours`; the colour of index
// `transparent` is see-through.
QByteArray GifBytes(const QImage& picture, const QList<QRgb>& colours, std::optional<int> transparent = {});
void WritePictureFile(const QString& path, const QByteArray& bytes);
// `size` bytes that start as a file of `format` ("JPEG" or "PNG") does, then noise: a picture by its first
// bytes, as a reader tells pictures apart, which compresses no more than a photo does.
QByteArray NoiseStartingAs(const char* format, int size, quint32 seed = 1);
