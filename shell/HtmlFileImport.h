#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A page from an HTML file elsewhere, brought into the project.
struct ImportedPage {
    QByteArray html;     // empty when the file could not be read
    QStringList missing; // the references to local pictures that were not found, as the page wrote them
    QStringList leftOut; // the references left out of the page: files outside its folder, or no pictures
};

// Reads the HTML file and copies each local picture it shows (see pls::page::pageReferences; named relative
// to the file's folder or by a file: address) into `projectFolder` (see ImportPicture), the page naming it
// there by its bare name. Only a picture of the file's own folder or below is brought, and only a file that
// reads as a picture; the page's references to anything else local are taken out of it. Web and data:
// addresses stay as they are, and so do the references of pictures that are not there. The file itself is
// only read.
ImportedPage ImportHtmlFile(const QString& htmlFile, const QString& projectFolder);
