#pragma once

#include "AppState.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "TestPictures.h"

#include <QColor>
#include <QPainter>

// A card whose pages tell on paper which they are: each has its own background colour, its own words, and a
// marker picture, red above and green below, that shows which way up the page was printed.

inline const QColor kMarkerTop(255, 0, 0);
inline const QColor kMarkerBottom(0, 200, 0);

inline QColor PageColour(int page) {
    const QColor colours[] = {QColor("#FFE080"), QColor("#A0D0FF"), QColor("#F0B0E0"), QColor("#D0D0D0"),
                              QColor("#FFC090")};
    return colours[(page - 1) % 5];
}

inline QString PageWords(int page) {
    const char* words[] = {"Happy birthday Ana", "Page two Café ñandú", "Page three Καλή χρονιά",
                           "Page four über", "Page five"};
    return QString::fromUtf8(words[(page - 1) % 5]);
}

inline QImage MarkerPicture(int width, int height) {
    QImage marker = FilledPicture(width, height, kMarkerTop);
    QPainter painter(&marker);
    painter.fillRect(0, height / 2, width, height - height / 2, kMarkerBottom);
    return marker;
}

inline void WritePrintProject(const AppState& state, int pageCount) {
    EnsureFolder(state.ProjectFolder);
    WritePictureFile(state.ProjectFolder + "/marker pic.png", PictureBytes(MarkerPicture(200, 100), "PNG"));
    for (int page = 1; page <= pageCount; ++page)
        WriteTextFile(state.ProjectFolder + '/' + PageFileName(page),
                      "<HTML><HEAD><TITLE>Card " + QByteArray::number(page) +
                          "</TITLE></HEAD><BODY BGCOLOR=\"" + PageColour(page).name().toUtf8() +
                          "\"><P><FONT SIZE=6>" + PageWords(page).toUtf8() +
                          "</FONT></P><IMG SRC=\"marker pic.png\" WIDTH=200 HEIGHT=100></BODY></HTML>");
}
