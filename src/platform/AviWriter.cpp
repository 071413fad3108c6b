/*
 * Writes a single-stream OpenDML AVI. open lays down the RIFF "AVI " form, with headers holding
 * placeholder counts, and opens its movi list. addFrame appends each frame as a chunk; when the
 * segment would pass segmentLimit_, it closes that segment and starts a RIFF "AVIX" form. close
 * finishes the open segment and rewrites the headers in place with the final counts. Each
 * segment's movi ends with a standard index listed in the super index, and the first segment also
 * gets an idx1. end_ is the logical end where append writes; a failure while writing frames or
 * switching segments stays in failure_ and is returned by later addFrame calls.
 */
#include "platform/AviWriter.h"

#include "AtomicFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

// The id of every frame chunk, also written into each index so that its entries match the chunks.
constexpr std::uint32_t FrameChunkId = fourCC("00dc");
constexpr std::uint32_t HasIndexFlag = 0x10;         // avih: the file has an idx1
constexpr std::uint32_t KeyFrameFlag = 0x10;         // idx1: the chunk decodes on its own
constexpr std::uint32_t DeltaFrameBit = 0x80000000u; // ix00: the chunk needs the frames before it
constexpr std::uint8_t IndexOfIndexes = 0x00;
constexpr std::uint8_t IndexOfChunks = 0x01;
constexpr int MainHeaderBytes = 56;
constexpr int StreamHeaderBytes = 56;
constexpr int BitmapInfoBytes = 40;
constexpr int SuperIndexHeaderBytes = 24;
constexpr int SuperIndexEntryBytes = 16;
constexpr int ExtendedHeaderBytes = 248;
// The chunk id and size, then the 24 bytes of index header that writeSegmentIndexes writes before
// its entries.
constexpr qint64 StandardIndexHeaderBytes = 8 + 24;
constexpr qint64 StandardIndexEntryBytes = 8;
constexpr qint64 LegacyIndexEntryBytes = 16;
// A larger frame is refused with InvalidFrame; the bound keeps a frame's size, its pad byte and
// its chunk header inside 32-bit size fields.
constexpr std::uint32_t LargestFrameBytes = 0x7FFF0000u;

// Little-endian bytes of RIFF structures, built in memory and written in one go.
class RiffBytes
{
public:
    std::vector<std::uint8_t> bytes;

    qint64 size() const { return static_cast<qint64>(bytes.size()); }
    void u8(std::uint8_t value) { bytes.push_back(value); }
    void u16(std::uint32_t value)
    {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value)
    {
        // The low half goes first, so every value comes out little-endian.
        u16(value & 0xFFFF);
        u16(value >> 16);
    }
    void u64(std::uint64_t value)
    {
        u32(static_cast<std::uint32_t>(value));
        u32(static_cast<std::uint32_t>(value >> 32));
    }
    void zeros(int count) { bytes.insert(bytes.end(), static_cast<std::size_t>(count), 0); }
    void chunkHeader(std::uint32_t id, std::uint32_t dataBytes)
    {
        u32(id);
        u32(dataBytes);
    }
    // Starts a LIST and returns where its size goes; endList fills it in.
    qint64 beginList(std::uint32_t type)
    {
        u32(fourCC("LIST"));
        const qint64 sizeAt = size();
        u32(0);
        u32(type);
        return sizeAt;
    }
    void endList(qint64 sizeAt)
    {
        // The size counts from just after the size field, so it includes the list type: an empty
        // list begun at offset 0 has its size field at 4 and ends at 12, giving 12 − 4 − 4 = 4,
        // the type alone.
        const auto listBytes = static_cast<std::uint32_t>(size() - sizeAt - 4);
        for (int b = 0; b < 4; ++b)
            bytes[static_cast<std::size_t>(sizeAt + b)] = static_cast<std::uint8_t>(listBytes >> (8 * b));
    }
};

std::uint32_t u32Of(qint64 value)
{
    return static_cast<std::uint32_t>(value);
}

qint64 standardIndexBytes(qint64 frames)
{
    return StandardIndexHeaderBytes + frames * StandardIndexEntryBytes;
}

qint64 legacyIndexBytes(qint64 frames)
{
    return 8 + frames * LegacyIndexEntryBytes;
}

AviStatus failureOf(AviFailure failure, const QFile &file)
{
    // A write failure goes through writeFailureReason, so a short write with no system reason
    // reads as a full disk; other failures take the file's own error string.
    return {failure, failure == AviFailure::WriteFailed ? writeFailureReason(file) : file.errorString()};
}

bool isValid(const AviVideoFormat &format)
{
    // The 32767 bound keeps width and height within the 16-bit fields that streamHeader writes
    // them into.
    return format.width > 0 && format.height > 0 && format.frameRate > 0 && format.bitCount > 0 &&
           format.width <= 32767 && format.height <= 32767;
}

} // namespace

// The limit stays between 1 and INT32_MAX; a limit of 1 still puts one frame in each segment,
// since addFrame never splits before a segment's first frame.
AviWriter::AviWriter(qint64 segmentLimit) : segmentLimit_(std::clamp<qint64>(segmentLimit, 1, INT32_MAX)) {}

AviWriter::~AviWriter()
{
    // Any failure status from close is dropped here.
    close();
}

AviStatus AviWriter::writeAt(qint64 position, std::span<const std::uint8_t> bytes)
{
    // Seeks only when the position differs, so consecutive appends write without seeking.
    if (file_.pos() != position && !file_.seek(position))
        return failureOf(AviFailure::SeekFailed, file_);
    const qint64 written =
        file_.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size()))
        return failureOf(AviFailure::WriteFailed, file_);
    return {};
}

AviStatus AviWriter::append(std::span<const std::uint8_t> bytes)
{
    AviStatus status = writeAt(end_, bytes);
    if (status.ok())
        end_ += static_cast<qint64>(bytes.size());
    else
        file_.resize(end_); // drop what got half written; the status already tells the failure
    return status;
}

namespace {

std::vector<std::uint8_t> mainHeader(const AviVideoFormat &format, std::uint32_t firstSegmentFrames,
                                     std::uint32_t largestFrame, bool hasLegacyIndex)
{
    RiffBytes h;
    // Microseconds per frame, rounded: 25 fps gives 40000.
    h.u32(u32Of(std::lround(1000000.0 / format.frameRate)));
    // The largest frame times the frame rate, as the peak data rate.
    h.u32(largestFrame * static_cast<std::uint32_t>(format.frameRate));
    h.u32(0); // padding granularity
    h.u32(hasLegacyIndex ? HasIndexFlag : 0);
    h.u32(firstSegmentFrames); // AVI 1.0 readers see the frames of the first RIFF form only
    h.u32(0);                  // initial frames
    h.u32(1);                  // streams
    h.u32(largestFrame);
    h.u32(u32Of(format.width));
    h.u32(u32Of(format.height));
    h.zeros(16);
    return h.bytes;
}

std::vector<std::uint8_t> streamHeader(const AviVideoFormat &format, std::uint32_t frames,
                                       std::uint32_t largestFrame)
{
    RiffBytes h;
    h.u32(fourCC("vids"));
    h.u32(format.handler);
    h.u32(0); // flags
    h.u16(0); // priority
    h.u16(0); // language
    h.u32(0); // initial frames
    h.u32(1); // scale
    h.u32(u32Of(format.frameRate));
    h.u32(0); // start
    h.u32(frames);
    h.u32(largestFrame);
    h.u32(u32Of(format.quality));
    h.u32(0); // sample size: frames vary in size
    h.u16(0);
    h.u16(0);
    h.u16(u32Of(format.width));
    h.u16(u32Of(format.height));
    return h.bytes;
}

std::vector<std::uint8_t> bitmapInfo(const AviVideoFormat &format)
{
    RiffBytes h;
    h.u32(BitmapInfoBytes);
    h.u32(u32Of(format.width));
    h.u32(u32Of(format.height));
    h.u16(1); // planes
    h.u16(u32Of(format.bitCount));
    h.u32(format.compression);
    // The uncompressed image size, e.g. 720 × 576 × 24 / 8 = 1244160 bytes.
    h.u32(u32Of(qint64{format.width} * format.height * format.bitCount / 8));
    h.zeros(16);
    return h.bytes;
}

template <typename SubIndexes> std::vector<std::uint8_t> superIndex(const SubIndexes &subIndexes)
{
    RiffBytes h;
    h.u16(4); // longs per entry
    h.u8(0);  // sub type
    h.u8(IndexOfIndexes);
    h.u32(u32Of(static_cast<qint64>(subIndexes.size())));
    h.u32(FrameChunkId);
    h.zeros(12);
    for (const auto &subIndex : subIndexes) {
        h.u64(static_cast<std::uint64_t>(subIndex.position));
        h.u32(subIndex.size);
        h.u32(subIndex.frames);
    }
    // Unused slots are zero-filled up to SuperIndexEntries, so the indx chunk has the same size at
    // open and at close and patchHeaders can rewrite it in place.
    h.zeros((AviWriter::SuperIndexEntries - static_cast<int>(subIndexes.size())) * SuperIndexEntryBytes);
    return h.bytes;
}

std::vector<std::uint8_t> extendedHeader(std::uint32_t frames)
{
    RiffBytes h;
    h.u32(frames);
    h.zeros(ExtendedHeaderBytes - 4);
    return h.bytes;
}

void appendChunk(RiffBytes &out, std::uint32_t id, const std::vector<std::uint8_t> &data)
{
    out.chunkHeader(id, u32Of(static_cast<qint64>(data.size())));
    out.bytes.insert(out.bytes.end(), data.begin(), data.end());
}

} // namespace

AviStatus AviWriter::open(const QString &path, const AviVideoFormat &format)
{
    // Closing first finishes any file still open before the state is reset for the new one.
    close();
    if (!isValid(format))
        return {AviFailure::InvalidFormat, {}};
    resetState();
    format_ = format;
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return failureOf(AviFailure::CannotCreate, file_);

    RiffBytes h;
    h.chunkHeader(fourCC("RIFF"), 0); // sizes follow when the segment is finished
    h.u32(fourCC("AVI "));
    const qint64 headerList = h.beginList(fourCC("hdrl"));
    // Each header position is the data start of the chunk appended next, past its 8-byte id and
    // size; patchHeaders later writes data of the same size there.
    header_.mainHeader = h.size() + 8;
    appendChunk(h, fourCC("avih"), mainHeader(format_, 0, 0, false));
    const qint64 streamList = h.beginList(fourCC("strl"));
    header_.streamHeader = h.size() + 8;
    appendChunk(h, fourCC("strh"), streamHeader(format_, 0, 0));
    appendChunk(h, fourCC("strf"), bitmapInfo(format_));
    header_.superIndex = h.size() + 8;
    // Written with no sub-indexes yet, only to reserve the super index's full fixed size.
    appendChunk(h, fourCC("indx"), superIndex(subIndexes_));
    h.endList(streamList);
    const qint64 extensionList = h.beginList(fourCC("odml"));
    header_.extendedHeader = h.size() + 8;
    appendChunk(h, fourCC("dmlh"), extendedHeader(0));
    h.endList(extensionList);
    h.endList(headerList);
    // moviStart_ marks the movi LIST. Its size field sits 4 bytes on and its "movi" type 8 bytes
    // on, and both indexes count their offsets from here.
    moviStart_ = h.size();
    h.beginList(fourCC("movi"));

    if (AviStatus status = append(h.bytes); !status.ok()) {
        file_.close();
        // Not even the header is complete: a file made here holds nothing of value. Anything
        // but a plain file (a device, a link) stays.
        const QFileInfo target(path);
        if (target.isFile() && !target.isSymLink())
            QFile::remove(path);
        return status;
    }
    segmentsStarted_ = 1;
    segmentOpen_ = true;
    return {};
}

void AviWriter::resetState()
{
    header_ = {};
    frames_.clear();
    subIndexes_.clear();
    end_ = 0;
    segmentStart_ = 0;
    moviStart_ = 0;
    segmentFirstFrame_ = 0;
    segmentsStarted_ = 0;
    segmentOpen_ = false;
    firstSegmentFrames_ = 0;
    hasLegacyIndex_ = false;
    largestFrame_ = 0;
    failure_ = {};
}

qint64 AviWriter::segmentBytesWith(qint64 chunkBytes) const
{
    // The +1 counts the frame about to be added; only the first segment also carries the idx1, so
    // only it adds the legacy index bytes.
    const qint64 frames = frameCount() - segmentFirstFrame_ + 1;
    return end_ - segmentStart_ + chunkBytes + standardIndexBytes(frames) +
           (isFirstSegment() ? legacyIndexBytes(frames) : 0);
}

AviStatus AviWriter::addFrame(std::span<const std::uint8_t> data, bool keyFrame)
{
    if (!file_.isOpen())
        return {AviFailure::NotOpen, {}};
    if (!failure_.ok())
        return failure_;
    if (data.size() > LargestFrameBytes)
        return {AviFailure::InvalidFrame, {}};
    const auto size = static_cast<std::uint32_t>(data.size());
    const qint64 chunkBytes = 8 + size + (size & 1);
    // Only a segment that already holds a frame is split, so a frame larger than the limit is
    // still written, alone in its segment.
    if (frameCount() > segmentFirstFrame_ && segmentBytesWith(chunkBytes) > segmentLimit_) {
        // The index of the segment being finished and that of the new one must both fit in the
        // super index.
        if (static_cast<int>(subIndexes_.size()) + 2 > SuperIndexEntries)
            return failure_ = {AviFailure::TooLarge, {}};
        if (AviStatus status = finishSegment(); !status.ok())
            return failure_ = status;
        if (AviStatus status = startSegment(); !status.ok())
            return failure_ = status;
    }

    RiffBytes chunk;
    // Borrows chunk_'s buffer so its capacity is reused from frame to frame; it is swapped back
    // after the write.
    chunk.bytes.swap(chunk_);
    chunk.bytes.clear();
    chunk.chunkHeader(FrameChunkId, size);
    chunk.bytes.insert(chunk.bytes.end(), data.begin(), data.end());
    // Chunks are padded to an even length, while the header keeps the unpadded size.
    if (size & 1)
        chunk.u8(0);
    const qint64 position = end_;
    AviStatus status = append(chunk.bytes);
    chunk_.swap(chunk.bytes);
    if (!status.ok())
        return failure_ = status;
    // A frame is recorded only once its chunk is fully in the file, so the indexes never list a
    // chunk whose write failed.
    frames_.push_back({position, size, keyFrame});
    largestFrame_ = std::max(largestFrame_, size);
    return {};
}

AviStatus AviWriter::startSegment()
{
    RiffBytes h;
    h.chunkHeader(fourCC("RIFF"), 0);
    h.u32(fourCC("AVIX"));
    h.beginList(fourCC("movi"));
    const qint64 start = end_;
    if (AviStatus status = append(h.bytes); !status.ok())
        return status;
    segmentStart_ = start;
    // The movi list follows the 8-byte RIFF header and its "AVIX" type.
    moviStart_ = start + 12;
    segmentFirstFrame_ = frameCount();
    ++segmentsStarted_;
    segmentOpen_ = true;
    return {};
}

// Appends the segment's standard index (inside movi) and, in the first segment, the legacy
// index behind movi. An index that cannot be written is left out (and reported), and the
// segment is closed without it.
AviStatus AviWriter::writeSegmentIndexes()
{
    const auto segmentFrames = std::span(frames_).subspan(static_cast<std::size_t>(segmentFirstFrame_));
    RiffBytes standard;
    standard.chunkHeader(fourCC("ix00"), u32Of(standardIndexBytes(std::ssize(segmentFrames)) - 8));
    standard.u16(2); // longs per entry
    standard.u8(0);  // sub type
    standard.u8(IndexOfChunks);
    standard.u32(u32Of(std::ssize(segmentFrames)));
    standard.u32(FrameChunkId);
    // The base of the entries: each entry adds 8 to a chunk's position relative to it, pointing
    // past the chunk header at the frame data.
    standard.u64(static_cast<std::uint64_t>(moviStart_));
    standard.u32(0);
    for (const Frame &frame : segmentFrames) {
        standard.u32(u32Of(frame.chunkPosition + 8 - moviStart_));
        // The high bit marks a frame that is not a key frame; sizes under LargestFrameBytes leave
        // that bit free.
        standard.u32(frame.size | (frame.keyFrame ? 0 : DeltaFrameBit));
    }
    const qint64 standardAt = end_;
    if (AviStatus status = append(standard.bytes); !status.ok())
        return status;
    subIndexes_.push_back({standardAt, u32Of(standard.size()), u32Of(std::ssize(segmentFrames))});
    return {};
}

AviStatus AviWriter::finishSegment()
{
    // Cleared first, so close never finishes the same segment twice, even after a failure here.
    segmentOpen_ = false;
    if (isFirstSegment())
        firstSegmentFrames_ = frameCount();
    AviStatus status = writeSegmentIndexes();
    // Taken before the idx1 is appended, so the movi list ends before the idx1, which follows it
    // inside the RIFF form.
    const qint64 moviEnd = end_;
    if (status.ok() && isFirstSegment()) {
        RiffBytes legacy;
        legacy.chunkHeader(fourCC("idx1"), u32Of(legacyIndexBytes(firstSegmentFrames_) - 8));
        const qint64 moviData = moviStart_ + 8;
        for (const Frame &frame : std::span(frames_).first(static_cast<std::size_t>(firstSegmentFrames_))) {
            legacy.u32(FrameChunkId);
            legacy.u32(frame.keyFrame ? KeyFrameFlag : 0);
            // idx1 offsets count from the "movi" type, 8 bytes past moviStart_, and point at the
            // chunk header, unlike the entries of ix00.
            legacy.u32(u32Of(frame.chunkPosition - moviData));
            legacy.u32(frame.size);
        }
        status = append(legacy.bytes);
        // The avih index flag is set only when the idx1 was fully written to the file.
        hasLegacyIndex_ = status.ok();
    }

    RiffBytes size;
    size.u32(u32Of(moviEnd - moviStart_ - 8));
    AviStatus patched = writeAt(moviStart_ + 4, size.bytes);
    size.bytes.clear();
    size.u32(u32Of(end_ - segmentStart_ - 8));
    if (patched.ok())
        patched = writeAt(segmentStart_ + 4, size.bytes);
    // An index failure outranks a failure to patch the sizes.
    return status.ok() ? patched : status;
}

AviStatus AviWriter::patchHeaders()
{
    const auto frames = u32Of(frameCount());
    const std::uint32_t largest = largestFrame_ + (largestFrame_ & 1);
    AviStatus status = writeAt(header_.mainHeader,
                               mainHeader(format_, u32Of(firstSegmentFrames_), largest, hasLegacyIndex_));
    if (status.ok())
        status = writeAt(header_.streamHeader, streamHeader(format_, frames, largest));
    if (status.ok())
        status = writeAt(header_.superIndex, superIndex(subIndexes_));
    if (status.ok())
        status = writeAt(header_.extendedHeader, extendedHeader(frames));
    return status;
}

AviStatus AviWriter::close()
{
    if (!file_.isOpen())
        return {};
    AviStatus status;
    // Trims anything left past the logical end, as when append's own resize after a failed write
    // did not take.
    if (file_.size() != end_ && !file_.resize(end_))
        status = failureOf(AviFailure::WriteFailed, file_);
    // The segment must be finished before patchHeaders, which writes the first segment's frame
    // count, the idx1 flag and the sub-indexes that finishing sets.
    if (segmentOpen_) {
        if (AviStatus finished = finishSegment(); status.ok())
            status = finished;
    }
    if (AviStatus patched = patchHeaders(); status.ok())
        status = patched;
    file_.close();
    // An error left on the file after closing still turns a success into a write failure.
    if (status.ok() && file_.error() != QFileDevice::NoError)
        status = failureOf(AviFailure::WriteFailed, file_);
    return status;
}

} // namespace quillaby
