#pragma once

#include "PrintProject.h"

#include <QImage>
#include <QRectF>
#include <optional>

// What one panel of a printed side shows: its page's background colour (at the panel's middle, below the
// page's words and marker, or above them when the page is upside down) and which way up the marker stands.
struct PanelLook {
    QColor background;
    std::optional<bool> upright; // none when no marker shows
};

inline bool NearColour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// `area` in fractions of the side's width and height.
inline PanelLook LookAtPanel(const QImage& side, const QRectF& area) {
    const QRect panel(int(area.left() * side.width()), int(area.top() * side.height()),
                      int(area.width() * side.width()), int(area.height() * side.height()));
    double topY = 0, bottomY = 0;
    int tops = 0, bottoms = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        for (int x = panel.left(); x <= panel.right(); ++x) {
            const QColor colour = side.pixelColor(x, y);
            if (NearColour(colour, kMarkerTop))
                topY += y, ++tops;
            if (NearColour(colour, kMarkerBottom))
                bottomY += y, ++bottoms;
        }
    }
    PanelLook look{side.pixelColor(panel.center()), std::nullopt};
    if (tops > 20 && bottoms > 20)
        look.upright = topY / tops < bottomY / bottoms;
    return look;
}
