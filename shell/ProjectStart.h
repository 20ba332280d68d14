#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// What a new project begins with: its files (pages and pictures, by bare file name) and its own Next Page
// link text. An empty start is the blank page 1.
struct ProjectStart {
    struct File {
        QString name;
        QByteArray bytes;
    };
    std::vector<File> files;
    QString linkText;
};
