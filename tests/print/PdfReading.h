#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// A PDF read back with poppler's tools, as a person's PDF viewer or printer reads it.

struct PdfInfo {
    int pages = 0;
    QString pageSize; // as pdfinfo words it: "841.89 x 595.276 pts (A4)"
};
PdfInfo ReadPdfInfo(const QString& file);

// The text on page `page` (from 1) inside `area`, in fractions of the page's width and height.
QString PdfText(const QString& file, int page, const QRectF& area = {0, 0, 1, 1});

// Page `page` drawn at `dpi`.
QImage PdfPicture(const QString& file, int page, int dpi);
