#pragma once

#include <QByteArray>

// A new page of a card looks like the card: `blankPage` (the page template) with the BODY attributes of
// `cardPage` (background picture and colour, text and link colours, face and size). Empty when `cardPage`
// has no body to take them from.
QByteArray PageInTheCardsLook(const QByteArray& blankPage, const QByteArray& cardPage);
