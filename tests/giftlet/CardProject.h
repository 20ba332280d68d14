#pragma once

#include "AppState.h"
#include "ModFileOps.h"
#include "NextPageLinks.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <map>

// A three-page card project as a user makes it: a photo and a background picture, page colours and faces,
// text in several scripts, a table, centred text. The pages hold their Next Page links, as they do once a
// Giftlet was made, so that the editor shows them as the card does.
inline const QString kCardWords = "Café über ñ 😀 日本語 مرحبا";

inline std::map<QString, QByteArray> CardProjectFiles(const AppState& state) {
    const QByteArray words = kCardWords.toUtf8();
    std::map<QString, QByteArray> files;
    files["photo.jpg"] = JpegBytes(PositionPicture(160, 120));
    {
        QImage tile = FilledPicture(40, 40, QColor("#F0E0FF"));
        tile.setPixelColor(5, 5, QColor("#8000FF"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        files["paper tile.png"] = png;
    }
    files["unused.jpg"] = JpegBytes(FilledPicture(8, 8, Qt::red));
    files["wgcard.html"] = AddNextPageLink(
        state, state.ProjectFolder + "/wgcard.html",
        R"(<HTML><HEAD><TITLE>For Ana</TITLE></HEAD><BODY BGCOLOR="#FFF4C0" TEXT="#203040" LINK="#C00000" )"
        R"(STYLE="font-size: small; font-family: Arial, Helvetica">)"
        R"(<P>Dear Ana,</P><FONT FACE="Comic Sans MS" SIZE=6 COLOR="#0000A0">)" +
            words + R"(</FONT><BR><IMG SRC="photo.jpg" WIDTH=160 HEIGHT=120></BODY></HTML>)",
        3);
    files["Page2.html"] = AddNextPageLink(
        state, state.ProjectFolder + "/Page2.html",
        R"(<HTML><HEAD><TITLE>Two</TITLE></HEAD><BODY BACKGROUND="paper tile.png" TEXT="#006000" )"
        R"(STYLE="font-family: Verdana; font-size: large">)"
        R"(<TABLE BORDER=1><TR><TD>)" +
            words +
            R"(</TD><TD><IMG SRC="photo.jpg" WIDTH=80 HEIGHT=60></TD></TR></TABLE>)"
            R"(<FONT FACE="Times New Roman" SIZE=5>Page two</FONT></BODY></HTML>)",
        3);
    files["Page3.html"] =
        R"(<HTML><HEAD><TITLE>Three</TITLE></HEAD><BODY BGCOLOR="#102040" TEXT="#FFFFFF" )"
        R"(STYLE="text-align: center; font-size: small; font-family: Georgia"><FONT FACE="Tahoma" SIZE=7>The end )" +
        words + "</FONT></BODY></HTML>";
    return files;
}

inline void WriteCardProject(const AppState& state) {
    EnsureFolder(state.ProjectFolder);
    for (const auto& [name, bytes] : CardProjectFiles(state))
        WriteTextFile(state.ProjectFolder + "/" + name, bytes);
}

// Every file of the folder with its bytes, to see that nothing was changed.
inline std::map<QString, QByteArray> FolderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : ListFiles(folder, ""))
        contents[name] = ReadWholeFile(folder + "/" + name).text;
    return contents;
}
