#pragma once

#include <array>

// The preset themes: a background picture shipped in the program's samples folder, the colour the picture
// mostly shows (the page's background colour too, seen before the picture arrives or where pictures are off),
// and the text and link colours readable on it (links at a contrast of 4.5:1 at least).
struct ThemeRow {
    const char* name;
    const char* picture;
    const char* backColor;
    const char* textColor;
    const char* linkColor;
};

inline constexpr int kThemeCount = 7;

// The Themes menu's seven themes, in menu order.
inline constexpr std::array<ThemeRow, kThemeCount> kThemeRows = {{
    {"Rainbow", "rainbow.jpg", "#E0E0E0", "#0000FF", "#0000B0"},
    {"Hearts", "heart.jpg", "#2B0314", "#FF0080", "#FFD1E8"},
    {"Metallic", "silver.jpg", "#E8EBF0", "#565F7E", "#1A3D8F"},
    {"Forest Green", "forest.jpg", "#133818", "#F9F3EE", "#FFE680"},
    {"Ruby", "ruby.jpg", "#690519", "#FFFFFF", "#FFE0A0"},
    {"Deep Blue", "deepblue.jpg", "#061642", "#A6D0FF", "#FFFF99"},
    {"Outer Space", "stars.jpg", "#080615", "#FFFFFF", "#99CCFF"},
}};

// The Stationery submenu's seven themes, in menu order.
inline constexpr std::array<ThemeRow, kThemeCount> kStationeryRows = {{
    {"Parchment", "parchment.jpg", "#EEDDB7", "#3D0264", "#7A1F00"},
    {"White Marble", "white.jpg", "#F2F3F2", "#565F7E", "#1A3D8F"},
    {"Elegant - Linen", "brocade.jpg", "#241D18", "#A68A7B", "#FFE8B0"},
    {"Elegant - Lilac", "brocblue.jpg", "#E3D7F5", "#470176", "#3A0070"},
    {"Elegant - Peach", "brocred.jpg", "#FCDDC8", "#740140", "#800040"},
    {"Paper", "paper.jpg", "#24201C", "#A68A7B", "#FFE8B0"},
    {"Pink Pinstripe", "pink.jpg", "#F6D6E3", "#71005A", "#5A0048"},
}};
