#pragma once

#include <QString>

// The JPEG hand-over: the picture in `source` (a BMP working file) written to `target` as a JPEG of the
// quality (5 to 100). The target is replaced only by a complete JPEG; false when none was written, and a file
// that was there before stays as it was.
bool ConvertToJpeg(const QString& source, const QString& target, int quality);
