#include "VideoWriter.h"

#include "AtomicFile.h"
#include "PendingFile.h"
#include "VideoCodecs.h"
#include "VideoContainer.h"
#include "VideoEncoder.h"

#include <QDir>
#include <QFileInfo>

#include <map>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace quillaby {

namespace {

const QString numberField = QStringLiteral("%05d");

struct PacketDeleter
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using PacketCopy = std::unique_ptr<AVPacket, PacketDeleter>;

} // namespace

QString pngSequenceFileName(const QString &pattern, int number)
{
    QString name = pattern;
    return name.replace(numberField, QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')));
}

// Where the encoded frames go. The encoder and the frame count are common to both kinds.
//
// A frame that repeats the one before costs an encoder whose packets stand alone nothing:
// the packet of the frame before is written once more at the next time. An encoder that
// works on several frames at once gives that packet only some frames later; the repeats
// wait for it and follow it into the file.
class VideoWriter::Target
{
public:
    virtual ~Target() = default;

    std::optional<QString> addFrame(const QImage &frame, bool sameAsBefore)
    {
        if (m_failed)
            return QStringLiteral("The video takes no more frames after a failure.");
        std::optional<QString> failure;
        if (sameAsBefore && m_encoder.intraOnly() && m_lastEncoded)
            failure = repeatLastEncoded();
        else
            failure = encode(frame, sameAsBefore);
        m_failed = failure.has_value();
        if (!m_failed)
            ++m_frames;
        return failure;
    }

    virtual std::optional<QString> close() = 0;
    virtual void discard() = 0;
    virtual bool isOpen() const = 0;
    int frameCount() const { return m_frames; }

protected:
    // Writes one packet of the stream.
    virtual std::optional<QString> write(AVPacket *packet) = 0;

    // The frames the encoder took are written, also after a failed frame; a failure here
    // counts only when none came before.
    std::optional<QString> drainEncoder()
    {
        std::optional<QString> failure = m_encoder.finish([this](AVPacket *packet) { return store(packet); });
        return m_failed ? std::nullopt : failure;
    }

    VideoEncoder m_encoder;

private:
    std::optional<QString> encode(const QImage &frame, bool sameAsBefore)
    {
        const long long index = m_frames;
        std::optional<QString> failure =
            m_encoder.encode(frame, index, sameAsBefore, [this](AVPacket *packet) { return store(packet); });
        m_lastEncoded = index;
        return failure;
    }

    std::optional<QString> repeatLastEncoded()
    {
        if (m_lastWritten == m_lastEncoded)
            return writeRepeat(m_frames);
        ++m_waitingRepeats[*m_lastEncoded];
        return std::nullopt;
    }

    // Writes a packet of the encoder, then the repeats that waited for it. Keeps a copy of
    // each packet of an encoder whose packets stand alone, for the repeats to come.
    std::optional<QString> store(AVPacket *packet)
    {
        const long long time = packet->pts;
        if (m_encoder.intraOnly()) {
            m_lastPacket.reset(av_packet_clone(packet));
            if (!m_lastPacket)
                return ffmpegErrorText(AVERROR(ENOMEM));
        }
        if (std::optional<QString> failure = write(packet))
            return failure;
        m_lastWritten = time;
        const auto waiting = m_waitingRepeats.find(time);
        if (waiting == m_waitingRepeats.end())
            return std::nullopt;
        const int repeats = waiting->second;
        m_waitingRepeats.erase(waiting);
        for (int i = 1; i <= repeats; ++i) {
            if (std::optional<QString> failure = writeRepeat(time + i))
                return failure;
        }
        return std::nullopt;
    }

    // The last packet written, once more at the given time.
    std::optional<QString> writeRepeat(long long time)
    {
        const PacketCopy packet(av_packet_clone(m_lastPacket.get()));
        if (!packet)
            return ffmpegErrorText(AVERROR(ENOMEM));
        packet->pts = packet->dts = time;
        return write(packet.get());
    }

    PacketCopy m_lastPacket;
    std::optional<long long> m_lastEncoded;    // the time of the last frame given to the encoder
    std::optional<long long> m_lastWritten;    // the time of the last packet of the encoder written
    std::map<long long, int> m_waitingRepeats; // by the time of the frame they repeat
    int m_frames = 0;
    bool m_failed = false;
};

class VideoWriter::ContainerTarget : public Target
{
public:
    explicit ContainerTarget(const QString &path) : m_file(path) {}

    std::optional<QString> open(const VideoStreamFormat &format)
    {
        if (std::optional<QString> failure = m_file.create())
            return failure;
        if (std::optional<QString> failure = m_container.create(m_file.temporaryPath(), fileTypeOf(format)))
            return failure;
        if (std::optional<QString> failure = m_encoder.open(format, m_container.wantsGlobalHeader()))
            return failure;
        return m_container.start(m_encoder.context(), format);
    }

    std::optional<QString> close() override
    {
        if (!m_container.isOpen())
            return std::nullopt;
        // The frames written so far are kept even when the last packets cannot be.
        const std::optional<QString> drained = drainEncoder();
        if (std::optional<QString> finished = m_container.finish())
            return finished;
        if (std::optional<QString> moved = m_file.commit())
            return moved;
        return drained;
    }

    void discard() override
    {
        m_container.discard();
        m_file.discard();
    }

    bool isOpen() const override { return m_container.isOpen(); }

protected:
    std::optional<QString> write(AVPacket *packet) override { return m_container.write(packet); }

private:
    PendingFile m_file;
    VideoContainer m_container;
};

// Every picture sequence (PNG, TIFF, DPX, EXR): one file a packet, written into a
// folder of its own beside the frames and moved into place once all are complete.
class VideoWriter::PngTarget : public Target
{
public:
    explicit PngTarget(const QString &pattern)
        : m_pattern(pattern), m_folder(QFileInfo(pattern).absolutePath())
    {}

    std::optional<QString> open(const VideoStreamFormat &format)
    {
        if (std::optional<QString> failure = m_folder.create())
            return failure;
        std::optional<QString> failure = m_encoder.open(format, false);
        m_open = !failure;
        return failure;
    }

    std::optional<QString> close() override
    {
        if (!m_open)
            return std::nullopt;
        m_open = false;
        const std::optional<QString> drained = drainEncoder();
        if (std::optional<QString> moved = m_folder.commit())
            return moved;
        removeFramesAfter(frameCount());
        return drained;
    }

    void discard() override
    {
        m_open = false;
        m_folder.discard();
    }

    bool isOpen() const override { return m_open; }

protected:
    // Each packet is one picture file, numbered by its time from 1.
    std::optional<QString> write(AVPacket *packet) override
    {
        const QString name = frameFileName(static_cast<int>(packet->pts) + 1);
        // The packet's bytes are only viewed, not copied.
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(packet->data),
                                                         static_cast<qsizetype>(packet->size));
        return writeFileAtomically(m_folder.temporaryPathOf(name), bytes);
    }

private:
    QString frameFileName(int number) const
    {
        return QFileInfo(pngSequenceFileName(m_pattern, number)).fileName();
    }

    // The frames of a longer sequence made before under the same names would
    // otherwise run on after this one's end.
    void removeFramesAfter(int lastFrame)
    {
        QDir folder(QFileInfo(m_pattern).absolutePath());
        for (int number = lastFrame + 1; folder.remove(frameFileName(number)); ++number) {
        }
    }

    QString m_pattern;
    PendingFolder m_folder;
    bool m_open = false;
};

VideoWriter::VideoWriter() = default;

VideoWriter::~VideoWriter() = default;

std::optional<QString> VideoWriter::open(const QString &path, const VideoStreamFormat &format)
{
    if (format.alpha && format.codec == VideoCodec::H264)
        return QStringLiteral("H.264 video has no alpha channel.");
    if (!fileTypeFits(format.codec, fileTypeOf(format)))
        return QStringLiteral("The %1 encoder's frames do not go in a file of this type.")
            .arg(QLatin1String(codecTraits(format.codec).encoder));
    if (isPictureSequence(format.codec)) {
        auto target = std::make_unique<PngTarget>(path);
        std::optional<QString> failure = target->open(format);
        m_target = std::move(target);
        return failure;
    }
    auto target = std::make_unique<ContainerTarget>(path);
    std::optional<QString> failure = target->open(format);
    m_target = std::move(target);
    return failure;
}

std::optional<QString> VideoWriter::addFrame(const QImage &frame, bool sameAsBefore)
{
    if (!isOpen())
        return QStringLiteral("The video file is not open.");
    return m_target->addFrame(frame, sameAsBefore);
}

std::optional<QString> VideoWriter::close()
{
    return m_target ? m_target->close() : std::nullopt;
}

void VideoWriter::discard()
{
    if (m_target)
        m_target->discard();
}

bool VideoWriter::isOpen() const
{
    return m_target && m_target->isOpen();
}

int VideoWriter::frameCount() const
{
    return m_target ? m_target->frameCount() : 0;
}

} // namespace quillaby
