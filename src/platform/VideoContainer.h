#pragma once

#include "VideoWriter.h"

#include <QString>

#include <optional>

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace quillaby {

// An MP4, QuickTime, MXF (OP1a) or Matroska file with one video stream, written by libavformat: the header
// once the encoder is ready, then the packets, then the index (the trailer).
//
// The path is handed to the libraries as a plain file ("file:" + path), so that no part
// of a file name is ever taken for another protocol or an option.
class VideoContainer
{
public:
    VideoContainer() = default;
    ~VideoContainer();
    VideoContainer(const VideoContainer &) = delete;
    VideoContainer &operator=(const VideoContainer &) = delete;

    // Prepares a file of the type.
    [[nodiscard]] std::optional<QString> create(const QString &path, VideoFileType type);
    // Whether the encoder must give its headers apart from the packets.
    bool wantsGlobalHeader() const;
    // Creates the file and writes its header for the stream the encoder makes.
    [[nodiscard]] std::optional<QString> start(const AVCodecContext *encoder,
                                               const VideoStreamFormat &format);
    // Writes a packet whose times are in the encoder's time base.
    [[nodiscard]] std::optional<QString> write(AVPacket *packet);
    // Writes the trailer and closes the file. When that fails the file, which no player
    // could read, is removed.
    [[nodiscard]] std::optional<QString> finish();
    // Closes and removes a file that could not be started or finished.
    void discard();

    bool isOpen() const;

private:
    void closeFile();

    QString m_path;
    VideoFileType m_type = VideoFileType::Mp4;
    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    int m_encoderTimeBaseNumerator = 1;
    int m_encoderTimeBaseDenominator = 25;
    bool m_headerWritten = false;
};

} // namespace quillaby
