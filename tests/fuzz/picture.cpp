// The picture loader on any file: a picture or a failure with a number and a
// description, never a crash.

#include "FuzzSupport.h"

#include "platform/PictureLoader.h"

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const PictureLoadResult result = loadPicture(inputFile(data, size, QStringLiteral("input.pic")));
    if (result.ok()) {
        if (result.image.width() <= 0 || result.image.height() <= 0)
            fail("a picture without pixels");
    } else if (result.errorNumber == 0 || result.errorDescription.isEmpty()) {
        fail("a failure without a number or a description");
    }
    return 0;
}
