/*
 * Decodes the source picture and writes it as a JPEG file.
 */
#include "ModNView.h"

#include "PictureFile.h"

bool ConvertToJpeg(const QString& source, const QString& target, int quality) {
    return WriteJpeg(DecodePicture(source), target, quality);
}
