#pragma once
// What a video can be made of: the codecs, pixel formats and sounds the
// renderer offers, what each codec takes, and which of them each container
// (chosen by the output name's extension) can hold. The command line is
// checked against these tables before anything is drawn; the encoder's
// arguments are built from them.

#include <string>
#include <vector>

namespace korva_render
{
enum class video_codec
{
    h264,
    h265,
    vp9,
    ffv1,
    prores
};

enum class audio_codec
{
    aac,
    opus,
    flac,
    pcm,
    none
};

/** A frame rate as a fraction, num / den frames a second, in lowest terms. */
struct frame_rate
{
    int num = 30, den = 1;

    double value() const { return (double) num / (double) den; }
    /** The nearest whole rate (the picture's ticks a second). */
    int rounded() const { return (int) ((2LL * num + den) / (2LL * den)); }
    /** "30" or "30000/1001". */
    std::string text() const;
    bool operator== (const frame_rate& other) const { return num == other.num && den == other.den; }
};

/** Reads "30", "12.5", "29.97" or "30000/1001". A decimal of two or more
    places that is N × 1000/1001 rounded to those places is that rate
    (29.97 is 30000/1001, 23.976 is 24000/1001); any other decimal is
    taken exactly. False for anything else or a zero denominator. */
bool read_frame_rate (const std::string& text, frame_rate& rate);

struct video_codec_facts
{
    video_codec codec;
    const char* name;          // as --codec takes it
    int max_crf;               // 0: no --crf
    int default_crf;
    bool has_presets;          // the x264/x265 speed presets
    bool has_lossless_mode;    // a mode that keeps every pixel it is given
    bool always_lossless;      // nothing but that mode
    std::vector<const char*> pixel_formats;
    const char* default_pixel_format;
};

struct container_facts
{
    const char* extension; // ".mp4"
    const char* muxer;     // ffmpeg's name for it
    std::vector<video_codec> video;
    std::vector<audio_codec> audio; // besides none, which every one takes
    audio_codec default_audio;
};

const std::vector<video_codec_facts>& video_codecs();
const video_codec_facts& facts_of (video_codec codec);
const std::vector<container_facts>& containers();
/** The container for an output name, or nullptr when no extension fits. */
const container_facts* container_for (const std::string& output);

const char* name_of (audio_codec codec);
/** Reads a --codec or --audio value. */
bool read_video_codec (const std::string& text, video_codec& codec);
bool read_audio_codec (const std::string& text, audio_codec& codec);

extern const std::vector<const char*> speed_presets;
/** RGB as drawn, kept without a colour matrix. */
constexpr const char* rgb_pixel_format = "gbrp";
/** The audio codecs that take a bitrate. */
bool takes_bitrate (audio_codec codec);
constexpr int min_audio_kbps = 32, max_audio_kbps = 512;
constexpr int default_aac_kbps = 192, default_opus_kbps = 160;
} // namespace korva_render
