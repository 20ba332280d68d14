#pragma once

#include <QString>

// The JPEG hand-over: the picture in `source` (a BMP working file) written to `target` as a JPEG of the
// quality (5 to 100). Failures are not reported; callers judge by whether `target` exists afterwards.
void ConvertToJpeg(const QString& source, const QString& target, int quality);
