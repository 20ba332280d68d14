#pragma once

#include "ProjectStart.h"

#include <QLocale>
#include <QString>
#include <span>

// The starter cards: finished designs of one to three pages that a new project can begin from, kept as the
// program's own resources (read only; a project made from one is a copy). Each has its background and
// ornament pictures (drawn by tools/DrawStarters.cpp), a title, placeholders saying what to write and where a
// photo goes, in the desktop's language (see StarterTexts).
enum class Occasion { Birthday, Wedding, ThankYou, NewBaby, GetWell, Holidays, Sympathy, Party };
inline constexpr int kOccasionCount = int(Occasion::Party) + 1;

struct StarterCard {
    const char* id; // its folder among the resources
    Occasion occasion;
    const char* caption; // as the gallery names it
    const char* linkKey; // the words of its Next Page links, for a card of several pages
};

std::span<const StarterCard> StarterCards();
// The name of the occasion, as the gallery's filter shows it.
QString OccasionCaption(Occasion occasion);

// The pages of the starter card in their order, as kept among the resources (the placeholders unfilled).
QStringList StarterPageFiles(const StarterCard& card);
// The starter card as a new project holds it: its pages with the words in the language of `locale`, the
// pictures they show and its own link text.
ProjectStart StarterCardProject(const StarterCard& card, const QLocale& locale);
