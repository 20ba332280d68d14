#include "ZipCardFolder.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <zip.h>
#include <zlib.h>

namespace {

bool AllReadable(const QString& folder, const QStringList& names) {
    return std::all_of(names.begin(), names.end(), [&](const QString& name) {
        QFile file(folder + "/" + name);
        return file.open(QIODevice::ReadOnly);
    });
}

constexpr qint64 kTrialBytes = 64 * 1024;

// Pictures are compressed already: Deflate at the highest level would spend most of the build on them for
// well under 1%. A quick Deflate of the data's start tells whether it is worth it.
bool WorthDeflating(QIODevice& data) {
    const QByteArray start = data.read(kTrialBytes);
    uLongf packedSize = compressBound(uLong(start.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (start.isEmpty() || compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                                     reinterpret_cast<const Bytef*>(start.constData()), uLong(start.size()),
                                     Z_BEST_SPEED) != Z_OK)
        return true;
    return packedSize * 100 <= uLongf(start.size()) * 99;
}

bool WorthDeflating(const QString& path) {
    QFile file(path);
    return !file.open(QIODevice::ReadOnly) || WorthDeflating(file);
}

// The size of the data as raw Deflate at the highest level (RFC 1951), read in pieces.
qint64 DeflatedSize(QIODevice& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return data.size();
    qint64 size = 0;
    QByteArray out(64 * 1024, Qt::Uninitialized);
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        QByteArray in = data.read(64 * 1024);
        flush = in.isEmpty() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = uInt(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            size += out.size() - qint64(stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return size;
}

// Local header (30 bytes) and central header (46 bytes), each with the name (APPNOTE 4.3.7, 4.3.12).
qint64 HeadersSize(const QString& name) {
    return 30 + 46 + 2 * qint64(name.toUtf8().size());
}

qint64 ArchivedSize(const QString& name, QIODevice& data) {
    const bool deflate = WorthDeflating(data);
    const qint64 stored = data.size();
    if (!deflate || !data.seek(0))
        return HeadersSize(name) + stored;
    return HeadersSize(name) + std::min(stored, DeflatedSize(data));
}

bool AddEntry(zip_t* archive, const QString& folder, const QString& name) {
    const QByteArray path = QFile::encodeName(folder + "/" + name);
    zip_source_t* source = zip_source_file(archive, path.constData(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool deflate = WorthDeflating(folder + "/" + name);
    return zip_set_file_compression(archive, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                    deflate ? 9 : 0) == 0;
}

ZipResult CloseFailure(zip_t* archive) {
    const int error = zip_error_code_zip(zip_get_error(archive));
    zip_discard(archive);
    if (error == ZIP_ER_CANCELLED)
        return ZipResult::Cancelled;
    return error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT ? ZipResult::FileNotReadable
                                                                                 : ZipResult::WriteFailed;
}

void Advanced(zip_t*, double done, void* progress) {
    static_cast<const ZipProgress*>(progress)->advanced(done);
}

int Cancelled(zip_t*, void* progress) {
    return static_cast<const ZipProgress*>(progress)->cancelled() ? 1 : 0;
}

// libzip tells at most every 1% how far it is, and asks as often whether to stop.
void Follow(zip_t* archive, const ZipProgress& progress) {
    auto* state = const_cast<ZipProgress*>(&progress);
    if (progress.advanced)
        zip_register_progress_callback_with_state(archive, 0.01, Advanced, nullptr, state);
    if (progress.cancelled)
        zip_register_cancel_callback_with_state(archive, Cancelled, nullptr, state);
}

} // namespace

qint64 ArchivedFileSize(const QString& name, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ArchivedSize(name, file) : HeadersSize(name);
}

qint64 ArchivedDataSize(const QString& name, const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ArchivedSize(name, buffer);
}

ZipResult ZipCardFolder(const QString& projectFolder, const QStringList& names, const ZipProgress& progress) {
    if (names.size() > kMaxArchiveFiles)
        return ZipResult::TooManyFiles;
    if (!AllReadable(projectFolder, names))
        return ZipResult::FileNotReadable;
    int error = 0;
    const QByteArray archivePath = QFile::encodeName(projectFolder + "/card.zip");
    zip_t* archive = zip_open(archivePath.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return ZipResult::WriterUnavailable;
    for (const QString& name : names) {
        if (!AddEntry(archive, projectFolder, name)) {
            zip_discard(archive);
            return ZipResult::WriteFailed;
        }
    }
    Follow(archive, progress);
    return zip_close(archive) == 0 ? ZipResult::Written : CloseFailure(archive);
}
