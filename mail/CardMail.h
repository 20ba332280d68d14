#pragma once

#include "AppState.h"
#include "CardReferences.h"
#include "MailUC.h"

#include <QString>

// What Send mails: the page being edited, or every page of the card in one message.
enum class MailScope { ThisPage, WholeCard };

// How many pages the project has (page files numbered without a gap from 1).
int CardPageCount(const AppState& state);

// Prepares the message of `scope` in `muc` from the page files: the HTML part (the whole card as the single-
// file card shows it, with cid: pictures, each file once), the pictures, and a text part with the text of
// each page in order. Returns an error text, "" when the message is prepared.
QString PrepareCardMail(const AppState& state, MailScope scope, MailUC& muc);

// What the message of `scope` leaves out of the card's pages (see ReadCardPage).
LeftOut CardMailLeftOut(const AppState& state, MailScope scope);

// The text of the page file, as a reader sees it (see PageText); "" when it cannot be read.
QString PageFileText(const QString& pageFile);
