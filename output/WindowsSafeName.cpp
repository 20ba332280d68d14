#include "WindowsSafeName.h"

#include <QSet>
#include <QTextBoundaryFinder>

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

constexpr qsizetype kMaxExtensionBytes = 16;

qsizetype Utf8Size(const QString& text) {
    return text.toUtf8().size();
}

// Where the extension starts: a name without a dot, with its only dot at the start, or with an extension too
// long to be one, has none.
qsizetype ExtensionStart(const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 && Utf8Size(name.mid(dot)) <= kMaxExtensionBytes ? dot : name.size();
}

// The longest start of `stem` of at most `bytes` UTF-8 bytes that ends between two user-perceived characters.
QString CutStem(const QString& stem, qsizetype bytes) {
    if (Utf8Size(stem) <= bytes)
        return stem;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype kept = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (Utf8Size(stem.left(at)) > bytes)
            break;
        kept = at;
    }
    return stem.left(kept);
}

// `stem`, cut to leave room, then `inserted`, then the extension of `name`.
QString WithStemCut(const QString& name, const QString& inserted) {
    const qsizetype at = ExtensionStart(name);
    const QString extension = name.mid(at);
    return CutStem(name.left(at), kMaxWindowsNameBytes - Utf8Size(extension) - Utf8Size(inserted)) +
           inserted + extension;
}

// The stem before the number, cut so that the number is never cut off afterwards.
QString Numbered(const QString& name, int number) {
    return WithStemCut(name, QString::number(number));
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
    if (Utf8Size(safe) > kMaxWindowsNameBytes) {
        safe = WithStemCut(safe, {});
        while (safe.endsWith('.') || safe.endsWith(' '))
            safe.chop(1);
    }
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
