#pragma once

#include <QImage>
#include <QString>

// The editor's own pictures are drawn as text pixel maps: rows of equal length, one character per pixel, "0"
// to "9" and "a" to "f" a colour of the 16-colour icon palette by its file index, "." transparent; lines
// starting with "#" are comments. Returns the picture of the map in the file `path`; a null image when it is
// malformed.
QImage PixelMapImage(const QString& path);
