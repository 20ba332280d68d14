#pragma once

#include <QStringList>

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

// The browser engine's setting for the card's sheets, in the preview and for printing alike: off the record,
// offline, page scripts off, backgrounds printed. Only data: addresses and the local files last allowed load.
QWebEngineProfile* MakePrintProfile(QObject* parent);
// The files the profile's pages may load from now on: the sheets' document and the card's pictures.
void AllowSheetFiles(QWebEngineProfile& profile, const QStringList& paths);
void SetUpSheetsPage(QWebEnginePage& page);
