// libFuzzer target: the icon mask reader on any bytes.
#include "IcoMaskReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadIcoMask(data, size);
    return 0;
}
