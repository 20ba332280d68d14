#pragma once

#include "AppState.h"
#include "SettingsStore.h"

#include <QDateTime>
#include <QString>
#include <vector>

// When a saved project was last saved: the time of its newest file.
QDateTime SavedAt(const QString& projectFolder);

// The saved projects worked on last, newest first, at most kMax, kept in the settings ("RecentCards").
class RecentCards {
public:
    static constexpr int kMax = 8;

    RecentCards(SettingsStore& store, const AppState& state) : store_(store), state_(state) {}

    // The project was saved or opened: it goes first.
    void Remember(const QString& name);

    struct Card {
        QString name;
        QDateTime saved;
    };
    // The cards still there; those whose folder is gone (renamed or deleted) are dropped for good.
    std::vector<Card> List();

private:
    QStringList Names() const;
    void Keep(const QStringList& names);

    SettingsStore& store_;
    const AppState& state_;
};
