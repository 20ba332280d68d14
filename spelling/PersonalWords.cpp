/*
 * Loads and saves one language's added words as a UTF-8 file of one word a line, kept in memory in
 * the order first seen. Without a data folder the path stays empty, and nothing is read or
 * written.
 */
#include "PersonalWords.h"

#include "ModFileOps.h"

PersonalWords::PersonalWords(const QString& dataFolder, const QString& code)
    : file_(dataFolder.isEmpty() ? QString() : dataFolder + "/spelling/" + code + ".txt") {
    if (file_.isEmpty())
        return;
    const QString text = QString::fromUtf8(ReadWholeFile(file_).text);
    // Blank lines and surrounding blanks are dropped, and a repeated word is kept once.
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        if (const QString word = line.trimmed(); !word.isEmpty() && !words_.contains(word))
            words_ << word;
}

bool PersonalWords::Add(const QString& word) {
    // A word already in the list is a success without writing.
    if (words_.contains(word))
        return true;
    words_ << word;
    if (file_.isEmpty())
        return false;
    // Creates the folder, the path without its last part, before the list is written.
    EnsureFolder(file_.section('/', 0, -2));
    return WriteTextFile(file_, (words_.join('\n') + '\n').toUtf8());
}
