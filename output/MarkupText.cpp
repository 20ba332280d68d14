/*
 * Passes a QString to the page escaper as a std::string and turns the result back into a QString.
 */
#include "MarkupText.h"

QString EscapedMarkup(const QString& text, pls::page::EscapeMode mode) {
    return QString::fromStdString(pls::page::escaped(text.toStdString(), mode));
}
