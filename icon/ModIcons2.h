#pragma once

#include "IconPlanes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The icon editor's file and import operations, without windows. An icon file written here is always 766
// bytes: one 32 x 32 image of 4 bits per pixel with its 1-bit mask, rows bottom first.

// The bytes of the icon file of `planes`.
QByteArray IconFileBytes(const IconPlanes& planes);

// Writes the icon file to `path` through a temporary file that replaces it only when complete, so that a
// failed write leaves an existing file as it was. False when it could not be written.
bool WriteIconFile(const IconPlanes& planes, const QString& path);

// A colour below 0xFEFEFF (as a colour number) becomes black, any other white.
void NormalizeMask(QImage& mask);

// The mask of an icon file, as the `Pic2` surface; none when it cannot be taken from the file.
std::optional<QImage> LoadIconMask(const QString& path);

inline const QString kIconMaskMessage = QStringLiteral(
    "Error loading icon mask. Before proceeding, try saving this image to see whether the resulting icon is "
    "distorted.");

struct OpenedPicture {
    std::optional<IconPlanes> planes; // none when the file is no picture that can be read
    QString message;                  // what to tell the user; empty when all went well
};

// The icon made of a picture or icon file, never scaled: its top-left 32 x 32 pixels, each the nearest of
// the 16 colours. The picture's transparency is the icon's mask (an icon file's own mask; a GIF's or PNG's
// transparent parts), and where the picture does not reach the icon is transparent.
OpenedPicture OpenIconPicture(const QString& path);

// The icon with `bitmap` pasted over it at the top left: opaque where the bitmap is, transparent where it is
// see-through, and as it was where the bitmap does not reach.
IconPlanes PasteIcon(const IconPlanes& planes, const QImage& bitmap);

// Whether the icon file holds more than the editor keeps and writes back: several images, another size, or
// colours beyond the 16 of the palette (partly see-through ones too).
bool IsRicherIcon(const QString& path);
