#pragma once

// The long roll of the benchmarks: 240 role and name lines at 75 pixels a
// second, PAL 4:3 (as bench/video-vs-pipe.sh makes it), loaded through the
// project reader and composed for the view as the window has it.
#include "PrintingPrompter.h"
#include "project/LoadProject.h"
#include "render/Composer.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace quillaby {

inline QByteArray longRollProject()
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"
        "<QUILLABY version=\"1\"><format>1</format><ratio>1</ratio><background>1</background>"
        "<direction>1</direction><textmodes><textmode id=\"Role\"><font>Arial</font><size>14</size>"
        "<style>I</style><color>11184810</color><alignment>right</alignment><h>0</h><h2>372</h2>"
        "<linespace>1.3</linespace><layer>middle</layer></textmode><textmode id=\"Name\">"
        "<font>Arial</font><size>16</size><style>B</style><color>16777215</color>"
        "<alignment>left</alignment><h>372</h><h2>0</h2><linespace>1.3</linespace>"
        "<layer>middle</layer></textmode></textmodes><textfields>";
    for (int i = 0; i < 240; ++i) {
        const QByteArray v = QByteArray::number(600 + i * 40);
        xml += "<textfield v=\"" + v + "\"><text>Department " + QByteArray::number(i % 17 + 1) +
               " lead</text><textmode>Role</textmode></textfield>";
        xml += "<textfield v=\"" + v + "\"><text>Crew member number " + QByteArray::number(i) +
               "</text><textmode>Name</textmode></textfield>";
    }
    xml += "</textfields><pancontrols><pancontrol v=\"0\"><pause>2</pause><vel>75</vel></pancontrol>"
           "</pancontrols></QUILLABY>";
    return xml;
}

struct LongRoll
{
    LongRoll()
    {
        const QString path = folder.filePath(QStringLiteral("long.qby"));
        QFile file(path);
        loaded = file.open(QIODevice::WriteOnly) && file.write(longRollProject()) > 0;
        file.close();
        const NewProjectDefaults defaults =
            readNewProjectDefaults(SettingsFile(folder.filePath(QStringLiteral("Quillaby.ini"))));
        loaded = loaded && loadProject(path, model, {defaults, prompter}).loaded;
        // The exports start from the roll composed for the view, as in the window.
        if (loaded)
            composer.compose(ComposeOptions::view());
    }

    QTemporaryDir folder;
    PrintingPrompter prompter;
    CreditsModel model;
    Composer composer{model};
    bool loaded = false;
};

// The process's peak resident memory so far, in megabytes.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace quillaby
