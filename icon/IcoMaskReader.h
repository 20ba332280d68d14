#pragma once

#include <array>
#include <cstddef>

// Reads the transparency mask of an ICO file's image from the file's bytes, with no picture library, so that
// the reading of damaged files can be fuzzed on its own. The image used is the first of 32 x 32 pixels, or
// the first one when there is none of that size.

enum class IcoMaskKind {
    Mask,       // `transparent` holds the image's mask
    PngImage,   // the image is stored as PNG: its mask is its alpha channel, for a picture decoder to read
    Unreadable, // no icon file, or damaged
};

struct IcoMask {
    IcoMaskKind kind = IcoMaskKind::Unreadable;
    int imageIndex =
        0; // which of the file's images was read, so that its colours are taken from the same one
    // The top-left 32 x 32 pixels, row by row from the top; true is transparent. Pixels the image does not
    // reach are transparent.
    std::array<bool, 32 * 32> transparent{};
};

IcoMask ReadIcoMask(const unsigned char* data, std::size_t size);
