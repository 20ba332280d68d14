#pragma once

#include "ModFileOps.h"
#include "PageSurface.h"

// Stands in for the edit surface: shows a page by reading its file, and lets a test edit the page it holds.
class RecordingSurface : public PageSurface {
public:
    void Navo(const QString& path, ApplyDefaults applyDefaults) override {
        location = path;
        defaultsApplied = applyDefaults == ApplyDefaults::Yes;
        page = ReadWholeFile(path).text;
    }
    QByteArray Source() const override { return page; }
    void ShowFrom(const QString& path) override { location = path; }
    void ForgetPages() override { ++pagesForgotten; }
    void RenamePages(const QList<QPair<QString, QString>>& renames) override {
        for (const auto& [from, to] : renames)
            if (location == from) {
                location = to;
                break;
            }
    }

    QString location;
    bool defaultsApplied = false;
    QByteArray page; // what the user sees, and edits
    int pagesForgotten = 0;
};

// What a page file holds between its BODY tags: the program writes whole pages that declare their encoding
// around what a test gave it.
inline QByteArray BodyText(const QByteArray& page) {
    const qsizetype start = page.indexOf("<BODY>");
    const qsizetype end = page.lastIndexOf("</BODY>");
    return start < 0 || end < start ? page : page.mid(start + 6, end - start - 6);
}
