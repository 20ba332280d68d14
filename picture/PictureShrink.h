#pragma once

#include <QString>

// Pictures that make a card heavy to send, and the lighter copy that replaces them in the card.

constexpr int kSendingLongSide = 1600;
constexpr qint64 kSendingFileBytes = 1024 * 1024;
constexpr int kSendingQuality = 85;

// Longer than 1,600 pixels on its long side, or a file of more than 1 MB.
bool IsHeavyForSending(const QString& path);

struct ShrinkOutcome {
    bool written = false;
    int width = 0; // of the copy, as shown
    int height = 0;
    qint64 bytesBefore = 0;
    qint64 bytesAfter = 0;
};

// Writes to `target` a JPEG (quality 85) of the picture turned as its EXIF orientation says and made to fit
// 1,600 pixels on its long side (never larger than it was); transparent parts become white. The source is
// only read; a target is written whole or not at all.
ShrinkOutcome ShrinkForSending(const QString& source, const QString& target);
