#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A page from an HTML file elsewhere, brought into the project.
struct ImportedPage {
    QByteArray html;     // empty when the file could not be read
    QStringList missing; // the references to local pictures that were not found, as the page wrote them
};

// Reads the HTML file and copies each local picture it shows (an IMG's SRC, the body's BACKGROUND; named
// relative to the file's folder or by a file: address) into `projectFolder` (see ImportPicture), the page
// naming it there by its bare name. Web and data: addresses stay as they are, and so do the references of
// pictures that are not there. The file itself is only read.
ImportedPage ImportHtmlFile(const QString& htmlFile, const QString& projectFolder);
