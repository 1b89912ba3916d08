// A small RIFF WAVE reader: the "fmt " and "data" chunks, anything else skipped.
#include "engine/audio/PcmDecoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::pcm {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// "RIFF", a four-byte size that is not read here, then "WAVE".
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
// Reaches to the end of the bits-per-sample field, which sits at offset 14 and is two bytes long.
constexpr size_t kMinFormatSize = 16;
constexpr size_t kExtensibleSubformatOffset = 24;

// Lowest byte first: 44 AC 00 00 reads as 0xAC44, or 44100. The cast to uint8_t stops bytes from
// 0x80 up from sign-extending into the higher bits. There is no bounds check, so callers must know
// that at + size fits.
uint32_t ReadLittle(std::string_view bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Clamping first keeps loud float samples from overflowing: 1.5 gives 32767, and -1 gives -32767.
int16_t ToShort(double normalised) {
    return static_cast<int16_t>(std::lround(std::clamp(normalised, -1.0, 1.0) * 32767.0));
}

/// One sample at `at` in the file's encoding, as a 16-bit value.
int16_t ReadSample(std::string_view bytes, size_t at, const Format& format) {
    switch (format.bitsPerSample) {
        // Moving the midpoint 128 to 0 and scaling by 256 maps 0 to -32768 and 255 to 32512.
        case 8: return static_cast<int16_t>((int(uint8_t(bytes[at])) - 128) << 8);  // 8-bit WAV is unsigned
        case 16: return static_cast<int16_t>(ReadLittle(bytes, at, 2));
        case 24: return static_cast<int16_t>(ReadLittle(bytes, at + 1, 2));  // the top two bytes
        default: break;
    }
    // CheckFormat has run by now, so what remains is 32 bits wide, either float or integer.
    uint32_t word = ReadLittle(bytes, at, 4);
    if (format.tag == kFormatFloat) {
        float f;
        std::memcpy(&f, &word, sizeof f);
        return ToShort(std::isfinite(f) ? f : 0.0);
    }
    // The signed cast makes the shift keep the sign while it drops the low 16 bits.
    return static_cast<int16_t>(static_cast<int32_t>(word) >> 16);
}

DecodeResult Fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

// An empty result means the format is accepted. Passing it also guarantees a non-zero channel
// count and sample size, which the frame division in DecodeWav relies on.
std::string CheckFormat(const Format& f) {
    if (f.tag != kFormatPcm && f.tag != kFormatFloat) return "samples that are neither integer nor float";
    if (f.channels < 1 || f.channels > 2) return fmt::format("{} channels (sounds are mono or stereo)", f.channels);
    if (f.sampleRate <= 0) return "a sample rate of 0";
    bool intOk = f.tag == kFormatPcm &&
                 (f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32);
    bool floatOk = f.tag == kFormatFloat && f.bitsPerSample == 32;
    if (!intOk && !floatOk) return fmt::format("{}-bit samples", f.bitsPerSample);
    return "";
}

}  // namespace

DecodeResult DecodeWav(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Fail("not a RIFF WAVE file");
    std::optional<Format> format;
    std::string_view data;
    bool haveData = false;
    // The chunks are only collected here and decoded after the loop, so "data" may come before
    // "fmt ".
    for (size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = ReadLittle(bytes, at + 4, 4);
        size_t body = at + kChunkHeaderSize;
        // The loop condition ensures body is within the file, so the subtraction cannot wrap.
        size = std::min(size, bytes.size() - body);  // a cut-off file keeps what it has
        if (id == "fmt " && size >= kMinFormatSize) {
            Format f;
            f.tag = static_cast<uint16_t>(ReadLittle(bytes, body, 2));
            f.channels = static_cast<int>(ReadLittle(bytes, body + 2, 2));
            f.sampleRate = static_cast<int>(ReadLittle(bytes, body + 4, 4));
            f.bitsPerSample = static_cast<int>(ReadLittle(bytes, body + 14, 2));
            // An extensible header keeps the real tag in the first two bytes of its subformat.
            // When the chunk is too short to hold one, the tag stays extensible and CheckFormat
            // refuses it.
            if (f.tag == kFormatExtensible && size >= kExtensibleSubformatOffset + 2)
                f.tag = static_cast<uint16_t>(ReadLittle(bytes, body + kExtensibleSubformatOffset, 2));
            format = f;
        } else if (id == "data") {
            data = bytes.substr(body, size);
            // Kept apart from data itself because a present but empty chunk is valid and decodes
            // to no samples.
            haveData = true;
        }
        // A 5-byte body moves on by 6. In a cut-off file this may step past the end, which ends
        // the loop.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!format) return Fail("no format chunk");
    if (!haveData) return Fail("no data chunk");
    if (auto problem = CheckFormat(*format); !problem.empty()) return Fail("unsupported: " + problem);

    size_t sampleBytes = size_t(format->bitsPerSample / 8);
    size_t frameBytes = sampleBytes * size_t(format->channels);
    // Whole frames only: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
    // dropped.
    size_t frames = data.size() / frameBytes;
    Decoded out{{}, format->channels, format->sampleRate};
    out.samples.resize(frames * size_t(format->channels));
    for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = ReadSample(data, i * sampleBytes, *format);
    return {std::move(out), ""};
}

}  // namespace eng::pcm
