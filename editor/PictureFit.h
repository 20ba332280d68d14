#pragma once

#include <QSize>
#include <QString>
#include <optional>

class SettingsStore;

// How large a picture shows when it goes into a page: no wider than the page area of the editor's default
// window, so that a photo reaches the recipient whole, in the mail and the Giftlet too.

constexpr int kDefaultFitWidth = 640;
// The settings key of the widest a new picture shows, in pixels.
inline const QString kFitWidthKey = QStringLiteral("PicFitWidth");

// The widest a new picture shows as the settings say; the default for anything but a positive number.
int FitWidth(const SettingsStore& settings);

// The size kept in proportion and no wider than `maxWidth`; a smaller picture keeps its own. Never below one
// pixel a side.
QSize FittedSize(const QSize& natural, int maxWidth);

// The size a browser shows the picture in the file at, its EXIF orientation applied, read from the file's
// header alone; none when the file is no picture.
std::optional<QSize> ShownSize(const QString& path);
