#include "ModNView.h"

#include "PictureFile.h"

void ConvertToJpeg(const QString& source, const QString& target, int quality) {
    WriteJpeg(DecodePicture(source), target, quality);
}
