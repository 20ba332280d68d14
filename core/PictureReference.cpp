#include "PictureReference.h"

#include <QUrl>

QString PictureNameOf(const QString& reference) {
    const QString bare = reference.mid(reference.lastIndexOf('/') + 1);
    return QUrl::fromPercentEncoding(bare.toUtf8());
}

QString PictureReferenceOf(const QString& name) {
    // Only what a browser would take for the end of a path or an escape; every other character stays as
    // typed.
    QString reference;
    for (const QChar c : name) {
        if (c == '%' || c == '#' || c == '?')
            reference += '%' + QString::number(c.unicode(), 16).toUpper();
        else
            reference += c;
    }
    return reference;
}

QString AttributeText(const QString& value) {
    return QString(value).replace('&', "&amp;").replace('"', "&quot;");
}
