/*
 * Plain file and folder operations over full paths, built on Qt's file classes. Every writer goes
 * through QSaveFile and ends in CommitWhole, so a target holds either its old bytes or its new
 * ones. ClearAttributes runs only on what is about to be replaced or removed, and it runs after
 * the link checks, so neither permissions nor deletions pass through a link. Failures come back as
 * false or as an empty result.
 */
#include "ModFileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr auto kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Hidden and System are added so that hidden files and broken links are listed too, which
// DeleteTree needs in order to empty a folder; names come back sorted.
QStringList EntryNames(const QString& folder, const QStringList& patterns, QDir::Filters filters) {
    if (!FolderExists(folder))
        return {};
    QDir dir(folder);
    return dir.entryList(patterns, filters | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool FolderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

FileText ReadWholeFile(const QString& path) {
    if (!FileExists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A readable file gives missing false even when it is empty; the early returns keep the
    // default true.
    return {file.readAll(), false};
}

bool WriteTextFile(const QString& path, const QByteArray& text) {
    return WriteFilePieces(path, {text});
}

bool WriteFilePieces(const QString& path, std::initializer_list<QByteArrayView> pieces) {
    // QSaveFile refuses an existing target that is not writable, so its owner write bit goes on
    // first.
    if (FileExists(path))
        ClearAttributes(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArrayView piece : pieces) {
        // A short write drops the temporary file, so the target keeps its old content.
        if (file.write(piece.data(), piece.size()) != piece.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return CommitWhole(file);
}

bool CommitWhole(QSaveFile& file) {
    // A write that fits the buffer reports success; a full disk shows only when the buffer goes out, which
    // commit() alone would not notice.
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ClearAttributes(const QString& path) {
    QFile::setPermissions(path,
                          QFile::permissions(path) | kOwnerReadWrite |
                              (QFileInfo(path).isDir() ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
}

void KillFile(const QString& path) {
    // FileExists follows links, so a dangling link, or a link to a folder, is left alone.
    if (!FileExists(path))
        return;
    // Permissions set through a link would land on the file it points to.
    if (!QFileInfo(path).isSymLink())
        ClearAttributes(path);
    QFile::remove(path);
}

bool CopyFileOver(const QString& source, const QString& target) {
    if (!FileExists(source))
        return false;
    // The copy replaces a link, never writes through it.
    if (QFileInfo(target).isSymLink())
        KillFile(target);
    else if (FileExists(target))
        ClearAttributes(target);
    return CopyWholeFile(source, target);
}

bool CopyWholeFile(const QString& source, const QString& target) {
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // Reads in 1 MiB chunks, so a 2.5 MiB file takes three reads; an empty chunk before the end
    // aborts the copy.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return CommitWhole(out);
}

void MoveFileOver(const QString& source, const QString& target) {
    if (CopyFileOver(source, target))
        KillFile(source);
}

CopyFolderResult CopyFolderFiles(const QString& source, const QString& target) {
    // Any existing entry at target, file or folder, stops the copy before anything is made.
    if (QFileInfo::exists(target))
        return CopyFolderResult::TargetExists;
    if (!FolderExists(source))
        return CopyFolderResult::SourceMissing;
    EnsureFolder(target);
    for (const QString& name : ListFiles(source, {}))
        CopyFileOver(source + '/' + name, target + '/' + name);
    return CopyFolderResult::Copied;
}

void EnsureFolder(const QString& path) {
    if (!FolderExists(path))
        QDir().mkpath(path);
}

void DeleteTree(const QString& folder) {
    QString path = folder;
    // Trailing slashes are dropped, with a lone "/" kept, so that "link/" is tested as the link
    // itself and not through it.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const QFileInfo info(path);
    // A link goes, never what it points to: that lies outside the tree being removed.
    if (info.isSymLink()) {
        QFile::remove(path);
        return;
    }
    if (!info.isDir())
        return;
    // A folder without the owner's write bit keeps its entries, so open every level before removing it.
    ClearAttributes(path);
    // Links and folders both recurse, and a link is only unlinked there; everything else is a file
    // for KillFile.
    for (const QString& name : EntryNames(path, {}, QDir::AllEntries)) {
        const QString entry = path + '/' + name;
        const QFileInfo entryInfo(entry);
        if (entryInfo.isSymLink() || entryInfo.isDir())
            DeleteTree(entry);
        else
            KillFile(entry);
    }
    QDir().rmdir(path);
}

QStringList ListFiles(const QString& folder, const QString& extension) {
    // "txt" gives the pattern "*.txt"; an empty extension gives no pattern, which lists every
    // file.
    const QStringList patterns = extension.isEmpty() ? QStringList() : QStringList{"*." + extension};
    return EntryNames(folder, patterns, QDir::Files);
}

QStringList ListSubfolders(const QString& folder) {
    QStringList names = EntryNames(folder, {}, QDir::Dirs);
    names.removeIf([](const QString& name) { return name.startsWith('.'); });
    return names;
}

qint64 FileSize(const QString& path) {
    if (!FileExists(path))
        return 0;
    return QFileInfo(path).size();
}

QString FileNameOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf('/');
    // "/a/b.txt" gives "b.txt"; a name without any "/" gives "".
    return cut < 0 ? QString() : path.mid(cut + 1);
}

QString TrimAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    // "ab\0cd" gives "ab"; text without a NUL comes back whole.
    return nul < 0 ? text : text.left(nul);
}

QString SpecialFolderPath(int folderNumber) {
    // Only 0 is known; any other number gives an empty path.
    if (folderNumber != 0)
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
