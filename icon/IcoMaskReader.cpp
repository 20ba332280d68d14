/*
 * Reads the transparency of one image of an .ico file held in memory, as a 32-by-32 grid of flags.
 * ReadIcoMask picks an image from the directory and reports a PNG image by its kind alone. For a
 * bitmap image it works out the layout and fills the flags from the AND mask, also taking the
 * alpha bytes into account. Bytes::Has checks each region against the file's end before it is
 * read. On a damaged directory or layout, the mask's kind stays as IcoMask leaves it.
 */
#include "IcoMaskReader.h"

#include <cstdint>

namespace {

// The mask is always produced at this side; a smaller image leaves the rest transparent.
constexpr int kSide = 32;
constexpr std::size_t kDirectoryHeader = 6;
constexpr std::size_t kDirectoryEntry = 16;
// This is the largest width or height an ICO image may have; a bigger header value counts as
// damage.
constexpr std::uint32_t kLargestSide = 256;

// The file's bytes with every read checked against the end.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    bool Has(std::uint64_t offset, std::uint64_t length) const {
        // Offset is checked first, so length is compared with size_ - offset and the sum never
        // overflows: with size_ 100, offset 90 and length 20, the test is 20 <= 10, which is
        // false.
        return offset <= size_ && length <= size_ - offset;
    }
    // Fields are little-endian, as ICO and BMP store them.
    std::uint32_t U16(std::size_t offset) const { return data_[offset] | data_[offset + 1] << 8; }
    std::uint32_t U32(std::size_t offset) const {
        return U16(offset) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
    }
    unsigned char At(std::size_t offset) const { return data_[offset]; }

private:
    const unsigned char* data_;
    std::size_t size_;
};

struct Image {
    std::uint64_t offset;
    std::uint64_t length;
    int index;
};

// The directory entry of the image to use; none when the directory is damaged.
bool ChooseImage(const Bytes& file, Image& image) {
    // The header must hold reserved word 0 and type 1 (icon) or 2 (cursor); both types share this
    // directory layout.
    if (!file.Has(0, kDirectoryHeader) || file.U16(0) != 0 || (file.U16(2) != 1 && file.U16(2) != 2))
        return false;
    const std::uint32_t count = file.U16(4);
    // The count is at most 65535, so count * 16 cannot overflow 64 bits.
    if (count == 0 || !file.Has(kDirectoryHeader, std::uint64_t{count} * kDirectoryEntry))
        return false;
    std::uint32_t chosen = 0;
    // The first entry whose width and height bytes are both 32 wins; if none matches, entry 0 is
    // used.
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::size_t entry = kDirectoryHeader + index * kDirectoryEntry;
        if (file.At(entry) == kSide && file.At(entry + 1) == kSide) {
            chosen = index;
            break;
        }
    }
    const std::size_t entry = kDirectoryHeader + chosen * kDirectoryEntry;
    // Entry bytes 12 to 15 hold the image's offset and bytes 8 to 11 its size, and the whole image
    // must lie within the file.
    image = {file.U32(entry + 12), file.U32(entry + 8), static_cast<int>(chosen)};
    return file.Has(image.offset, image.length);
}

bool IsPng(const Bytes& file, const Image& image) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG images are recognised by their 8-byte signature, and no mask is read from them.
    if (image.length < sizeof kSignature)
        return false;
    for (std::size_t index = 0; index < sizeof kSignature; ++index)
        if (file.At(image.offset + index) != kSignature[index])
            return false;
    return true;
}

// An uncompressed bitmap image: its header, colour plane of `height` rows, then its 1-bit mask.
struct BitmapLayout {
    std::uint32_t width, height, bitsPerPixel;
    std::uint64_t colourOffset, colourStride, maskOffset, maskStride;
};

bool ReadLayout(const Bytes& file, const Image& image, BitmapLayout& layout) {
    // 40 bytes is the smallest bitmap info header, and every field read below lies within it.
    if (image.length < 40)
        return false;
    const std::size_t header = image.offset;
    const std::uint32_t headerSize = file.U32(header);
    const std::int32_t width = static_cast<std::int32_t>(file.U32(header + 4));
    const std::int32_t doubleHeight = static_cast<std::int32_t>(file.U32(header + 8));
    const std::uint32_t bits = file.U16(header + 14);
    const std::uint32_t compression = file.U32(header + 16);
    const std::uint32_t coloursUsed = file.U32(header + 32);
    // The height field counts colour rows and mask rows together, which is why it is halved below.
    if (headerSize < 40 || headerSize > image.length || width <= 0 || doubleHeight <= 0 || compression != 0)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    layout.width = static_cast<std::uint32_t>(width);
    layout.height = static_cast<std::uint32_t>(doubleHeight) / 2;
    if (layout.width > kLargestSide || layout.height == 0 || layout.height > kLargestSide)
        return false;
    // A palette larger than the bit depth allows counts as damage.
    if (bits <= 8 && coloursUsed > (1u << bits))
        return false;
    // Depths above 8 bits have no palette, and 0 colours used means the full palette: 8 bits gives
    // 256 entries of 4 bytes each.
    const std::uint64_t colours = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : 1u << bits;
    layout.bitsPerPixel = bits;
    layout.colourOffset = header + headerSize + colours * 4;
    // Rows are padded to 4 bytes: width 32 at 24 bits gives (768 + 31) / 32 * 4 = 96 bytes, and
    // the mask at width 32 gives 4.
    layout.colourStride = (std::uint64_t{layout.width} * bits + 31) / 32 * 4;
    layout.maskOffset = layout.colourOffset + layout.colourStride * layout.height;
    layout.maskStride = (layout.width + 31) / 32 * 4;
    // The mask must end inside the image, and the image lies inside the file, so the per-pixel
    // reads below stay within the file.
    return layout.maskOffset + layout.maskStride * layout.height <= image.offset + image.length;
}

// Whether a 32-bit image carries alpha at all: old ones leave the fourth byte 0 everywhere.
bool HasAlpha(const Bytes& file, const BitmapLayout& layout) {
    if (layout.bitsPerPixel != 32)
        return false;
    for (std::uint32_t row = 0; row < layout.height; ++row)
        for (std::uint32_t x = 0; x < layout.width; ++x)
            if (file.At(layout.colourOffset + row * layout.colourStride + x * 4 + 3) != 0)
                return true;
    return false;
}

void ReadMaskBits(const Bytes& file, const BitmapLayout& layout, IcoMask& mask) {
    // Alpha is decided once for the whole image: if any alpha byte is nonzero, alpha is used for
    // every pixel.
    const bool alpha = HasAlpha(file, layout);
    for (std::uint32_t y = 0; y < kSide; ++y)
        for (std::uint32_t x = 0; x < kSide; ++x) {
            bool transparent = true;
            // Pixels outside a smaller image stay transparent.
            if (x < layout.width && y < layout.height) {
                // Bitmap rows are stored bottom-up, so output row 0 reads the last stored row.
                const std::uint64_t row = layout.height - 1 - y; // bottom row first
                const unsigned char bits = file.At(layout.maskOffset + row * layout.maskStride + x / 8);
                // Mask bits run from the high bit: pixel x is bit 7 - x % 8 of byte x / 8, and a
                // set bit means transparent.
                transparent = (bits >> (7 - x % 8) & 1) != 0;
                // An alpha of zero makes the pixel transparent even where the mask says it is
                // opaque.
                if (alpha && file.At(layout.colourOffset + row * layout.colourStride + x * 4 + 3) == 0)
                    transparent = true;
            }
            mask.transparent[y * kSide + x] = transparent;
        }
}

} // namespace

IcoMask ReadIcoMask(const unsigned char* data, std::size_t size) {
    IcoMask mask;
    const Bytes file(data, size);
    Image image{};
    if (!ChooseImage(file, image))
        return mask;
    // The index is set before the layout is checked, so a bitmap that fails still reports which
    // entry was chosen.
    mask.imageIndex = image.index;
    if (IsPng(file, image)) {
        mask.kind = IcoMaskKind::PngImage;
        return mask;
    }
    BitmapLayout layout{};
    if (!ReadLayout(file, image, layout))
        return mask;
    ReadMaskBits(file, layout, mask);
    mask.kind = IcoMaskKind::Mask;
    return mask;
}
