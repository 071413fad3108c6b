#pragma once

#include "VideoWriter.h"

namespace quillaby {

// What the writer needs to know of each encoding: one row a codec.
struct VideoCodecTraits
{
    VideoCodec codec;
    const char *encoder;     // the FFmpeg encoder's name
    const char *profile;     // its "profile" option, or null
    int opaquePixelFormat;   // AVPixelFormat of frames without alpha
    int alphaPixelFormat;    // AVPixelFormat with alpha; AV_PIX_FMT_NONE when it has none
    VideoFileType usualFile; // where it goes unless told otherwise
    VideoFileType otherFile; // the one other file it may go in (the usual one when none)
    bool intraOnly;          // every packet decodes on its own
    bool frameThreads;       // frames are encoded side by side, one a core
    bool rateFactor;         // quality as a constant rate factor (crf)
};

const VideoCodecTraits &codecTraits(VideoCodec codec);

bool codecCarriesAlpha(VideoCodec codec);
VideoFileType codecFileType(VideoCodec codec);
// Whether the codec may go in a file of that type.
bool fileTypeFits(VideoCodec codec, VideoFileType type);
// One picture file a frame.
bool isPictureSequence(VideoCodec codec);
// The file a stream format is written to: its own, or the codec's usual one.
VideoFileType fileTypeOf(const VideoStreamFormat &format);

} // namespace quillaby
