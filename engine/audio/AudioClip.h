#pragma once
// Sounds and music as the game holds them: 16-bit samples decoded once at
// load (Ogg Vorbis or WAV) or made in memory. Long pieces (music) are not
// decoded at load: such a clip only names its file, and the device decodes it
// a little ahead of where it plays. A clip is plain data, so its length is
// known without a sound device, and loading one is safe on a worker thread
// (AsyncLoad); the device makes its own copy of short clips when first played.
#include "engine/resources/Resources.h"
#include "engine/scene/FieldType.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace pcm {
class OggStream;
}

/// A decoded sound: interleaved 16-bit frames, mono or stereo.
class AudioClip {
public:
    static constexpr std::array<std::string_view, 2> kExtensions{".ogg", ".wav"};
    /// Logs an unreadable file with its name and gives none.
    static std::shared_ptr<AudioClip> LoadResource(const ResourceFile& file);
    /// A clip from samples in memory (generated sounds, tests). One or two
    /// channels; anything else gives none.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> interleaved, int channels,
                                             int sampleRate);
    /// Ogg Vorbis files longer than this play from their file as they go.
    static constexpr float kStreamLongerThanSeconds = 10;
    /// A clip decoded from an Ogg Vorbis file as it plays, whatever its
    /// length; none (logged) when the file is unreadable.
    static std::shared_ptr<AudioClip> CreateStreamed(const std::filesystem::path& oggFile);

    std::string name;
    /// Seconds, exact: frames / sample rate.
    float length() const;
    int frames() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    /// Empty for a streamed clip.
    const std::vector<int16_t>& samples() const { return samples_; }
    bool streamed() const { return !streamFile_.empty(); }
    /// A fresh decoder at the clip's start; none for a clip in memory, or
    /// (logged) when its file has gone.
    std::unique_ptr<pcm::OggStream> OpenStream() const;

private:
    std::vector<int16_t> samples_;
    std::filesystem::path streamFile_;
    int frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A clip field in scene data names the sound by resource path
/// (`clip: Sounds/Door`); a missing one is reported at its line.
template <>
struct FieldTypeFor<AudioClipPtr> : FieldType {
    std::string Name() const override { return "sound"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    bool Parse(void* value, std::string_view text) const override;
};

}  // namespace eng
