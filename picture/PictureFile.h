#pragma once

#include <QImage>
#include <QString>

// Picture files as the picture operations read and write them.

// The picture in the file, turned as its EXIF orientation says, so a photo taken upright shows upright and
// its width and height are those a browser shows. A null image when the file is missing or no picture.
QImage DecodePicture(const QString& path);

// The picture with what is see-through of it put on white, as a page shows it: JPEG and BMP keep no
// transparency, and without this it turns black. A picture without transparency comes back as it is.
QImage OnWhite(const QImage& picture);

// Writes the picture as a BMP, JPEG (quality 5 to 100) or PNG file that holds either the whole picture or,
// when the write fails, whatever was there before; in a BMP or JPEG, transparent parts become white. False on
// failure.
bool WriteBmp(const QImage& picture, const QString& path);
bool WriteJpeg(const QImage& picture, const QString& path, int quality);
bool WritePng(const QImage& picture, const QString& path);

// A file's size as the user is shown it: whole KB, remainder dropped, at least 1.
QString SizeInKb(const QString& path);
