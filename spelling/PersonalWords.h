#pragma once

#include <QString>
#include <QStringList>

// The words a person added to the dictionary of one language: one word a line, in UTF-8, in the file
// `spelling/<code>.txt` of the program's data folder, written whole or not at all.
class PersonalWords {
public:
    PersonalWords(const QString& dataFolder, const QString& code);

    QStringList Words() const { return words_; }
    // Keeps the word; false when the list could not be written (the word then counts for this run only).
    bool Add(const QString& word);

private:
    QString file_;
    QStringList words_;
};
