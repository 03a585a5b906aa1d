/*
 * Turns the text of a frame rate into an exact fraction and answers what each codec and container
 * can hold, from constant tables. The lookups by name, codec or file extension walk those tables
 * row by row and stop at the first match. The tables are built on first use and last until the
 * program ends, so the references and pointers handed out stay good. The readers report failure by
 * returning false and leave the caller's value as it was.
 */
#include "video_formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>

namespace korva_render
{
std::string frame_rate::text() const
{
    return den == 1 ? std::to_string (num) : std::to_string (num) + "/" + std::to_string (den);
}

bool read_frame_rate (const std::string& text, frame_rate& rate)
{
    // Six digits a part keep the arithmetic below well inside long long. The whole text must
    // match, so a sign, a space or a bare "30." is refused.
    static const std::regex fraction ("([0-9]{1,6})/([0-9]{1,6})");
    static const std::regex decimal ("([0-9]{1,6})(?:\\.([0-9]{1,6}))?");
    std::smatch parts;
    long long num = 0, den = 1;
    if (std::regex_match (text, parts, fraction))
    {
        num = std::stoll (parts[1]);
        den = std::stoll (parts[2]);
        if (den == 0)
            return false;
    }
    else if (std::regex_match (text, parts, decimal))
    {
        const std::string places = parts[2].matched ? parts[2].str() : std::string();
        // den becomes ten to the number of places: "29.97" gives 100, then num = 29 * 100 + 97 =
        // 2997.
        for (size_t i = 0; i < places.size(); ++i)
            den *= 10;
        num = std::stoll (parts[1]) * den + (places.empty() ? 0 : std::stoll (places));
        // The NTSC-derived rates are written rounded (29.97, 23.976, 59.94);
        // what is meant is N × 1000/1001 exactly.
        if (places.size() >= 2 && num % den != 0)
        {
            // Guess the whole rate N, then accept it only if N × 1000/1001, rounded to the same
            // places, gives back the digits typed. 29.97 guesses 30, and 30 * 1000 * 100 / 1001
            // rounds to 2997, so it becomes 30000/1001. 12.50 guesses 13, which gives 1299 and not
            // 1250, so it stays exact and reduces to 25/2.
            const long long n = std::llround ((double) num / (double) den * 1.001);
            if (n > 0 && std::llround ((double) n * 1000.0 * (double) den / 1001.0) == num)
            {
                num = n * 1000;
                den = 1001;
            }
        }
    }
    else
        return false;

    const long long common = std::gcd (num, den);
    if (common > 1)
    {
        num /= common;
        den /= common;
    }
    // Checked after reducing, so that both parts fit an int: 999999.999999 doesn't reduce and is
    // refused. Zero passes as 0/1; the limits on rates aren't applied here.
    if (num > 1'000'000'000LL || den > 1'000'000'000LL)
        return false;
    rate.num = (int) num;
    rate.den = (int) den;
    return true;
}

const std::vector<const char*> speed_presets { "ultrafast", "superfast", "veryfast", "faster", "fast",
                                               "medium",    "slow",      "slower",   "veryslow", "placebo" };

const std::vector<video_codec_facts>& video_codecs()
{
    // The 8- and 10-bit 4:2:0, 4:2:2 and 4:4:4 forms each encoder takes, and
    // RGB as drawn where it can keep it. ProRes is 10-bit 4:2:2 (its HQ
    // profile) or 4:4:4 (its 4444 profile) only.
    static const std::vector<const char*> yuv { "yuv420p",     "yuv422p",     "yuv444p",  "yuv420p10le",
                                                "yuv422p10le", "yuv444p10le", rgb_pixel_format };
    // Rows are filled by position, so the three flags must keep the struct's order. The first row
    // is also what facts_of falls back to.
    static const std::vector<video_codec_facts> table {
        { video_codec::h264, "h264", 51, 18, true, true, false, yuv, "yuv420p" },
        { video_codec::h265, "h265", 51, 22, true, true, false, yuv, "yuv420p" },
        { video_codec::vp9, "vp9", 63, 24, false, true, false, yuv, "yuv420p" },
        { video_codec::ffv1, "ffv1", 0, 0, false, true, true, yuv, rgb_pixel_format },
        { video_codec::prores, "prores", 0, 0, false, false, false, { "yuv422p10le", "yuv444p10le" }, "yuv422p10le" },
    };
    return table;
}

const video_codec_facts& facts_of (video_codec codec)
{
    for (const auto& facts : video_codecs())
        if (facts.codec == codec)
            return facts;
    return video_codecs().front();
}

const std::vector<container_facts>& containers()
{
    // What Debian's ffmpeg writes into each without asking for experimental
    // features (FLAC in MP4 needs them, so it is not offered there).
    using v = video_codec;
    using a = audio_codec;
    static const std::vector<container_facts> table {
        { ".mp4", "mp4", { v::h264, v::h265, v::vp9 }, { a::aac, a::opus }, a::aac },
        { ".mkv", "matroska", { v::h264, v::h265, v::vp9, v::ffv1, v::prores }, { a::aac, a::opus, a::flac, a::pcm }, a::aac },
        { ".mov", "mov", { v::h264, v::h265, v::ffv1, v::prores }, { a::aac, a::pcm }, a::aac },
        { ".webm", "webm", { v::vp9 }, { a::opus }, a::opus },
    };
    return table;
}

// The comparison is case-sensitive: "out.mp4" matches, "out.MP4" gives nullptr.
const container_facts* container_for (const std::string& output)
{
    for (const auto& c : containers())
    {
        const std::string end = c.extension;
        if (output.size() >= end.size() && output.compare (output.size() - end.size(), end.size(), end) == 0)
            return &c;
    }
    return nullptr;
}

const char* name_of (audio_codec codec)
{
    switch (codec)
    {
        case audio_codec::aac: return "aac";
        case audio_codec::opus: return "opus";
        case audio_codec::flac: return "flac";
        case audio_codec::pcm: return "pcm";
        case audio_codec::none: return "none";
    }
    return "none";
}

bool read_video_codec (const std::string& text, video_codec& codec)
{
    for (const auto& facts : video_codecs())
        if (text == facts.name)
        {
            codec = facts.codec;
            return true;
        }
    return false;
}

bool read_audio_codec (const std::string& text, audio_codec& codec)
{
    // A new audio codec must be added here as well as in name_of, or its name won't be read.
    for (auto c : { audio_codec::aac, audio_codec::opus, audio_codec::flac, audio_codec::pcm, audio_codec::none })
        if (text == name_of (c))
        {
            codec = c;
            return true;
        }
    return false;
}

bool takes_bitrate (audio_codec codec)
{
    return codec == audio_codec::aac || codec == audio_codec::opus;
}
} // namespace korva_render
