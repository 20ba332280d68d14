#include "ZipCardFolder.h"

#include <QBuffer>
#include <QDateTime>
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

// Deflating a large file whole would keep the window waiting; its start tells well enough how it shrinks.
constexpr qint64 kEstimateSampleBytes = 256 * 1024;

// The size of the data as raw Deflate at the highest level (RFC 1951), read in pieces; past the sample, the
// rest is taken to shrink as the sample did.
qint64 DeflatedSize(QIODevice& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return data.size();
    qint64 size = 0;
    QByteArray out(64 * 1024, Qt::Uninitialized);
    int flush = Z_NO_FLUSH;
    qint64 sampled = 0;
    while (flush != Z_FINISH) {
        QByteArray in = sampled < kEstimateSampleBytes ? data.read(64 * 1024) : QByteArray();
        sampled += in.size();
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
    return sampled > 0 ? size * data.size() / sampled : size;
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

// How far the reading of all files is. libzip reads each file while it compresses and writes it, so the
// share read is the share written; and between two reads the window can answer and the user stop.
struct ReadTally {
    const ZipProgress& progress;
    qint64 total = 0;
    qint64 done = 0;
    bool stopped = false;

    bool Stop() {
        if (progress.advanced && total > 0)
            progress.advanced(std::min(0.99, double(done) / double(total)));
        stopped = stopped || (progress.cancelled && progress.cancelled());
        return stopped;
    }
};

// One file as libzip's source: read in the pieces libzip asks for, each counted.
struct FileSource {
    QFile file;
    ReadTally& tally;
    zip_error_t error;
};

zip_int64_t Fail(FileSource& source, int code) {
    zip_error_set(&source.error, code, 0);
    return -1;
}

zip_int64_t Stat(FileSource& source, void* data) {
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->size = zip_uint64_t(source.file.size());
    stat->mtime = source.file.fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch();
    stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof *stat;
}

zip_int64_t ServeFile(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& source = *static_cast<FileSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return source.file.open(QIODevice::ReadOnly) ? 0 : Fail(source, ZIP_ER_OPEN);
    case ZIP_SOURCE_READ: {
        if (source.tally.Stop())
            return Fail(source, ZIP_ER_CANCELLED);
        const qint64 got = source.file.read(static_cast<char*>(data), qint64(length));
        if (got < 0)
            return Fail(source, ZIP_ER_READ);
        source.tally.done += got;
        return got;
    }
    case ZIP_SOURCE_CLOSE:
        source.file.close();
        return 0;
    case ZIP_SOURCE_STAT:
        return Stat(source, data);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source.error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source.error);
        delete &source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return Fail(source, ZIP_ER_OPNOTSUPP);
    }
}

bool AddEntry(zip_t* archive, const QString& folder, const QString& name, ReadTally& tally) {
    auto* file = new FileSource{QFile(folder + "/" + name), tally, {}};
    zip_error_init(&file->error);
    zip_source_t* source = zip_source_function(archive, ServeFile, file);
    if (!source) {
        zip_error_fini(&file->error);
        delete file;
        return false;
    }
    tally.total += file->file.size();
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool deflate = WorthDeflating(folder + "/" + name);
    return zip_set_file_compression(archive, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                    deflate ? 9 : 0) == 0;
}

ZipResult CloseFailure(zip_t* archive, const ReadTally& tally) {
    const int error = zip_error_code_zip(zip_get_error(archive));
    zip_discard(archive);
    if (tally.stopped)
        return ZipResult::Cancelled;
    return error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT ? ZipResult::FileNotReadable
                                                                                 : ZipResult::WriteFailed;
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
    ReadTally tally{progress};
    for (const QString& name : names) {
        if (!AddEntry(archive, projectFolder, name, tally)) {
            zip_discard(archive);
            return ZipResult::WriteFailed;
        }
    }
    if (zip_close(archive) != 0)
        return CloseFailure(archive, tally);
    if (progress.advanced)
        progress.advanced(1.0);
    return ZipResult::Written;
}
