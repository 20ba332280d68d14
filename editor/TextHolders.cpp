/*
 * Answers by exact lookup in one fixed set of upper-case tag names, so a lower-case or unlisted
 * tag gives false.
 */
#include "TextHolders.h"

#include <QSet>

bool HoldsTypedText(const QString& tag) {
    // A static local, built on the first call and shared by every later call.
    static const QSet<QString> kHolders = {
        "A",      "ABBR",   "ADDRESS", "ARTICLE",    "ASIDE", "B",     "BIG", "BLOCKQUOTE", "CAPTION",
        "CENTER", "CITE",   "CODE",    "DD",         "DEL",   "DFN",   "DIV", "DL",         "DT",
        "EM",     "FONT",   "FOOTER",  "FIGCAPTION", "H1",    "H2",    "H3",  "H4",         "H5",
        "H6",     "HEADER", "I",       "INS",        "KBD",   "LABEL", "LI",  "MAIN",       "MARK",
        "NAV",    "NOBR",   "OL",      "P",          "PRE",   "Q",     "S",   "SAMP",       "SECTION",
        "SMALL",  "SPAN",   "STRIKE",  "STRONG",     "SUB",   "SUP",   "TD",  "TH",         "TT",
        "U",      "UL",     "VAR"};
    return kHolders.contains(tag);
}
