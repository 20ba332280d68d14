/*
 * Wraps one QSettings INI file, joining section and key into a single path such as
 * "settings/CustColors/3".
 */
#include "SettingsStore.h"

#include <QFile>

SettingsStore::SettingsStore() : settings_(QSettings::IniFormat, QSettings::UserScope, "KVPLS2") {}

SettingsStore::SettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const {
    return settings_.value(section + '/' + key, defaultValue).toString();
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    settings_.setValue(section + '/' + key, value);
    // Each write syncs at once, so a value is on disk as soon as it is set.
    settings_.sync();
}

void SettingsStore::RestrictToOwner() {
    // Syncing first makes the file exist before its permissions change.
    settings_.sync();
    QFile::setPermissions(settings_.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}
