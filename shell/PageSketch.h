#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A small picture of a page file, drawn from the page itself without the browser: its background colour and
// picture, its first picture and the start of its text in the page's text colour. Pictures are looked for
// beside the page. A page that cannot be read gives a white picture.
QImage PageSketch(const QString& pageFile, QSize size);
