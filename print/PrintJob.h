#pragma once

#include "CardSheets.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

// Hands a printed card to the desktop's print system (CUPS), as the PDF that Save as PDF writes, so that the
// printer gets vector text and pictures at their own resolution.

struct PrinterOrder {
    QString printer; // the CUPS queue
    int copies = 1;
    Duplex duplex = Duplex::None;
    QPageSize paper = QPageSize(QPageSize::A4);
    QString title;
};

// The options of CUPS's `lp` for the order and the file.
QStringList LpArguments(const PrinterOrder& order, const QString& pdfFile);

struct PrintJobResult {
    bool sent = false;
    QString error; // what the print system said when it refused the job
};
PrintJobResult SendToPrinter(const PrinterOrder& order, const QByteArray& pdf);
