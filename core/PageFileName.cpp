/*
 * Names a page's file: page 1 is wgcard.html, page 3 is Page3.html.
 */
#include "PageFileName.h"

QString PageFileName(int pageNumber) {
    return pageNumber == 1 ? QStringLiteral("wgcard.html") : QStringLiteral("Page%1.html").arg(pageNumber);
}
