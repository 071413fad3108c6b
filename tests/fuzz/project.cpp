// The project load on any file: it loads or refuses, and never crashes.
// What loads is written, the file read again and written again: both
// writes give the same bytes.

#include "FuzzSupport.h"

#include "project/ProjectWriter.h"

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CreditsModel model;
    const QString path = inputFile(data, size, QStringLiteral("input.qby"));
    if (!loadProjectFile(path, model))
        return 0;

    // In the same folder, so that picture names are stored the same way.
    const QByteArray written = projectFileBytes(model, path);
    const QString again = inputFile(reinterpret_cast<const std::uint8_t *>(written.constData()),
                                    static_cast<std::size_t>(written.size()), QStringLiteral("input.qby"));
    CreditsModel reread;
    if (!loadProjectFile(again, reread))
        fail("a written project does not load");
    if (projectFileBytes(reread, again) != written)
        fail("a written project reads back as another one");
    return 0;
}
