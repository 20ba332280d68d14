#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// The words of the starter cards in English, German, French and Spanish: the titles, the placeholders that
// say what to write ("Write your wishes here") and where a photo goes, and the link texts. A page of a
// starter card names them as "[[key]]".

// The words of `key` in the language of `locale`, English for other languages; empty for an unknown key.
QString StarterText(const QString& key, const QLocale& locale);
// The page with every "[[key]]" replaced by its words, made safe as HTML text. An unknown key is left as it
// is.
QByteArray FillStarterTexts(const QByteArray& page, const QLocale& locale);
