#pragma once

#include "cDIB.h"

#include "model/Prompter.h"
#include "platform/AviWriter.h"
#include "platform/MsVideo1AviFile.h"

#include <QString>
#include <memory>

namespace quillaby {

// The AVI writer of the export, one object per export. It takes frames as BMP
// files (the temporary frame file), reads each back with cDIB and appends it to
// an AVI file of one video stream, Microsoft Video 1 at quality 7500, at the
// frame rate rounded to a whole number (halves to even: 25, 30 for 29.97, 24
// for 23.976), in the size of the first frame.
//
// The writer ends at its first failure, by Finalize: the file written so far is
// closed properly and keeps every frame added before; a finished writer takes
// no more frames.
class AviClass
{
public:
    // segmentLimit: the size at which the file goes on in a further RIFF segment
    // (OpenDML); 1 GiB unless a test wants to see segments sooner.
    explicit AviClass(Prompter &prompter, qint64 segmentLimit = AviWriter::DefaultSegmentLimit);
    AviClass(const AviClass &) = delete;
    AviClass &operator=(const AviClass &) = delete;

    // The file to write (initially "default.avi") and the frame rate (initially
    // 25). Nothing is opened yet.
    void OutputSettings(const QString &avifile, double fps);

    // Appends the bitmap stored in FileName as the next frame; the first call
    // creates the file. True when the frame was added. Otherwise the writer has
    // been finalized: after a bitmap that cannot be read (cDIB's message, then
    // "Could not load picture file '<FileName>'.", the error flag stays clear),
    // or a file that cannot be created or written ("There was an error writing
    // the file.", see Finalize).
    bool AddFrame(const QString &FileName);

    // Closes the file, completing its headers and indexes. When the last
    // operation on the file failed, closing included, shows "There was an error
    // writing the file." and sets the error flag. Only the first call acts.
    void Finalize();

    bool QueryErrorFlag() const { return m_errorFlag; }
    // The file system's words for the failure that set the error flag ("No space
    // left on device"); empty when it gave none.
    QString failureReason() const { return m_lastResult.detail; }
    // True once Finalize has run.
    bool finished() const { return m_finished; }
    // Frames the file holds.
    int frameCount() const { return m_file.frameCount(); }
    QString outputFileName() const { return m_fileName; }
    double fps() const { return m_fps; }
    // The frame rate the file declares: frames per 1 second.
    int fileFrameRate() const;

private:
    AviStatus openFor(const FrameView &frame);

    Prompter &m_prompter;
    QString m_fileName = QStringLiteral("default.avi");
    double m_fps = 25.0;
    MsVideo1AviFile m_file;
    std::unique_ptr<cDIB> m_bitmap;
    AviStatus m_lastResult;
    int m_storedFrameCount = 0; // frames handed to the encoder, added or not
    bool m_errorFlag = false;
    bool m_finished = false;
};

// "There was an error writing the file."
QString aviWriteErrorMessage();
// "Could not load picture file '<file name>'."
QString frameNotLoadedMessage(const QString &fileName);

} // namespace quillaby
