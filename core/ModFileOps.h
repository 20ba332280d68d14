#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QSaveFile;

// File and folder helpers that the whole program uses. Paths are full paths. None shows a message; a step
// that fails is skipped. "Clearing attributes" makes a file or folder writable for its owner, so it can be
// replaced or deleted; only what is replaced or deleted is cleared. A file that is only read keeps its
// permissions: they are the user's, and a read that failed for them fails.

bool FileExists(const QString& path);
bool FolderExists(const QString& path);

struct FileText {
    QByteArray text;
    bool missing = true;
};
// The file's bytes exactly as stored; `missing` when there is no such file or it may not be read.
FileText ReadWholeFile(const QString& path);

// Writes `text` so that the file always holds either its old or its new content, never a part: the text goes
// to a temporary file in the same folder, which then replaces the target. False when the write failed (the
// old file is then untouched).
bool WriteTextFile(const QString& path, const QByteArray& text);
// As WriteTextFile, with the pieces one after the other.
bool WriteFilePieces(const QString& path, std::initializer_list<QByteArrayView> pieces);
// Puts a file written through `file` in place only when everything written reached the disk, the last
// buffered bytes included; otherwise drops what was written, and the old file stays. Every writer of a whole
// file ends with this.
bool CommitWhole(QSaveFile& file);

void ClearAttributes(const QString& path);
void KillFile(const QString& path);
// Copies the whole file or nothing: false when `source` is missing or unreadable or the copy failed, and
// `target` is then as it was. The attributes of an existing `target` are cleared; `source` is only read.
bool CopyFileOver(const QString& source, const QString& target);
// The bytes of `source` into `target`, whole or not at all; no attributes are touched.
bool CopyWholeFile(const QString& source, const QString& target);
// The source goes only once its copy is whole.
void MoveFileOver(const QString& source, const QString& target);

enum class CopyFolderResult { Copied = 0, TargetExists = 1, SourceMissing = 2 };
// Copies the files (not the subfolders) of `source` into a new folder `target`.
CopyFolderResult CopyFolderFiles(const QString& source, const QString& target);

void EnsureFolder(const QString& path);
// Removes `folder` with everything in it, read-only files and folders included. Does nothing unless it is a
// folder. Links are removed themselves and never followed, so nothing outside `folder` is touched.
void DeleteTree(const QString& folder);

// Names of the files of `folder` ending in "." + extension (all files when `extension` is empty), hidden
// files included, subfolders not. A missing folder gives none.
QStringList ListFiles(const QString& folder, const QString& extension);
// Names of the subfolders, those starting with "." left out.
QStringList ListSubfolders(const QString& folder);

// 0 when there is no such file.
qint64 FileSize(const QString& path);
// The part after the last "/"; empty when there is none.
QString FileNameOf(const QString& path);
QString TrimAtNul(const QString& text);

// The platform's special folders by the old numbering; 0 is the desktop. "" when there is none.
QString SpecialFolderPath(int folderNumber);
