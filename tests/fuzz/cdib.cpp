// The frame reader of the AVI export on any file: a file it reads describes
// a frame whose every row lies inside its pixel buffer.

#include "FuzzSupport.h"

#include "output/cDIB.h"

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SilentPrompter prompter;
    // One object for every file, as the AVI writer keeps one for all its frames.
    static cDIB dib;
    if (!dib.CreateFromFile(inputFile(data, size, QStringLiteral("input.bmp")), prompter)) {
        if (dib.frame().isValid() || dib.frameBytes() != 0)
            fail("a refused file leaves a frame");
        return 0;
    }
    const FrameView frame = dib.frame();
    if (!frame.isValid())
        fail("a file that was read has no frame");
    const std::uint8_t *first = dib.PointerToBits();
    const std::uint8_t *end = first + cDIB::pixelCapacity;
    const qsizetype rowBytes = qsizetype{frame.width} * bytesPerPixel(frame.layout);
    unsigned sum = 0;
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t *row = frame.row(y);
        if (row < first || row + rowBytes > end)
            fail("a frame row outside the pixel buffer");
        sum += row[0] + row[rowBytes - 1]; // the address sanitizer checks both ends
    }
    // Keeps the reads from being optimised away.
    volatile unsigned kept = sum;
    (void)kept;
    return 0;
}
