#include "WindowsSafeName.h"

#include <QSet>

namespace {

bool IsForbidden(QChar c) {
    return c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c);
}

bool IsReservedStem(const QString& stem) {
    static const QSet<QString> kReserved = {"CON", "PRN", "AUX", "NUL"};
    const QString upper = stem.toUpper();
    if (kReserved.contains(upper))
        return true;
    return upper.size() == 4 && (upper.startsWith("COM") || upper.startsWith("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

// The stem before the number: a name without a dot, or with its only dot at the start, has no extension.
QString Numbered(const QString& name, int number) {
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype at = dot > 0 ? dot : name.size();
    return name.left(at) + QString::number(number) + name.mid(at);
}

} // namespace

QString WindowsSafeName(const QString& name) {
    QString safe = name;
    for (QChar& c : safe) {
        if (IsForbidden(c))
            c = '_';
    }
    while (safe.endsWith('.') || safe.endsWith(' '))
        safe.chop(1);
    // Windows takes the part before the first dot as the device name: "con.tar.gz" is reserved as well.
    const qsizetype dot = safe.indexOf('.');
    const qsizetype stemEnd = dot < 0 ? safe.size() : dot;
    if (IsReservedStem(safe.left(stemEnd)))
        safe.insert(stemEnd, '_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QHash<QString, QString> WindowsSafeRenames(const QStringList& names) {
    QSet<QString> taken; // case-folded
    QStringList moving;
    for (const QString& name : names) {
        if (WindowsSafeName(name) == name && !taken.contains(name.toCaseFolded()))
            taken.insert(name.toCaseFolded());
        else
            moving << name;
    }
    QHash<QString, QString> renames;
    for (const QString& name : moving) {
        const QString safe = WindowsSafeName(name);
        QString candidate = safe;
        for (int number = 2; taken.contains(candidate.toCaseFolded()); ++number)
            candidate = WindowsSafeName(Numbered(safe, number)); // "COM" + 2 is a device
        taken.insert(candidate.toCaseFolded());
        renames.insert(name, candidate);
    }
    return renames;
}
