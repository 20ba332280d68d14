#pragma once

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

// The browser engine's setting for the card's sheets, in the preview and for printing alike: off the record,
// offline (only the card's own files and data: addresses load), page scripts off, backgrounds printed.
QWebEngineProfile* MakePrintProfile(QObject* parent);
void SetUpSheetsPage(QWebEnginePage& page);
