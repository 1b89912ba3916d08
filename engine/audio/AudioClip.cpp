/*
 * Makes clips by one of two routes and lets scene fields name them. LoadResource decodes short
 * files into samples_ through Create, while long Ogg files go through CreateStreamed, which keeps
 * just the path and the figures from the header. A set streamFile_ is what marks a clip as
 * streamed, and OpenStream opens a new decoder from it on each call. Failures to load come back as
 * null after a log line.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/PcmDecoding.h"
#include "engine/core/Log.h"
#include "engine/yaml/Yaml.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> interleaved, int channels,
                                             int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        Log::Error("Sound '{}': {} channels at {} Hz cannot be played", name, channels, sampleRate);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The division drops an unfinished frame: 5 stereo samples give 2 frames, and the resize below
    // cuts the vector to 4.
    clip->frames_ = static_cast<int>(interleaved.size() / size_t(channels));
    interleaved.resize(size_t(clip->frames_) * size_t(channels));  // no half frame at the end
    clip->samples_ = std::move(interleaved);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    return clip;
}

// The stream opened here serves only to check the file and read its figures; it closes on return,
// and playing opens another.
std::shared_ptr<AudioClip> AudioClip::CreateStreamed(const std::filesystem::path& oggFile) {
    auto stream = pcm::OggStream::Open(oggFile);
    if (!stream) {
        Log::Error("Sound {}: not a readable Ogg Vorbis file", oggFile.string());
        return nullptr;
    }
    const pcm::OggInfo& info = stream->info();
    auto clip = std::make_shared<AudioClip>();
    clip->name = oggFile.stem().string();
    clip->frames_ = static_cast<int>(info.frames);
    clip->channels_ = info.channels;
    clip->sampleRate_ = info.sampleRate;
    clip->streamFile_ = oggFile;
    return clip;
}

std::unique_ptr<pcm::OggStream> AudioClip::OpenStream() const {
    if (!streamed()) return nullptr;
    auto stream = pcm::OggStream::Open(streamFile_);
    if (!stream) Log::Error("Sound {}: its file can no longer be read; it plays silently", streamFile_.string());
    return stream;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const ResourceFile& file) {
    auto bytes = file.ReadAll();
    if (!bytes) {
        Log::Error("Sound {}: cannot be read", file.fullPath.string());
        return nullptr;
    }
    bool isWav = file.fullPath.extension() == ".wav";
    if (!isWav) {
        auto info = pcm::ProbeOgg(*bytes);
        // The rate is tested before it divides. A failed probe is not reported here but falls
        // through to DecodeOgg, which supplies the problem text. Exactly 10 seconds, such as
        // 441000 frames at 44100 Hz, is still decoded whole.
        if (info && info->sampleRate > 0 && double(info->frames) / info->sampleRate > kStreamLongerThanSeconds) {
            auto clip = CreateStreamed(file.fullPath);
            // CreateStreamed names a clip by its stem, "Theme"; this makes it "Theme.ogg", as for
            // decoded clips.
            if (clip) clip->name = std::filesystem::path(file.path).filename().string();
            return clip;
        }
    }
    pcm::DecodeResult decoded = isWav ? pcm::DecodeWav(*bytes) : pcm::DecodeOgg(*bytes);
    if (!decoded.sound) {
        Log::Error("Sound {}: {}", file.fullPath.string(), decoded.problem);
        return nullptr;
    }
    auto& sound = *decoded.sound;
    std::string name = std::filesystem::path(file.path).filename().string();
    return Create(std::move(name), std::move(sound.samples), sound.channels, sound.sampleRate);
}

// Dividing as doubles rounds once, at the end; a float cannot hold every frame count above
// 16777216.
float AudioClip::length() const { return static_cast<float>(double(frames_) / double(sampleRate_)); }

void FieldTypeFor<AudioClipPtr>::Read(void* value, const yaml::Node& node, ReadContext& context) const {
    auto& clip = *static_cast<AudioClipPtr*>(value);
    // Cleared first, so each early return below leaves the field null rather than with its former
    // clip.
    clip = nullptr;
    if (node.IsNull()) return;
    if (!node.IsScalar()) return context.Error(node, "a sound is named by its resource path");
    clip = Resources::Load<AudioClip>(node.scalar);
    // A file that is there but broken has already been reported by its loader.
    if (!clip && !Resources::FindFile(node.scalar, AudioClip::kExtensions))
        context.Error(node, "no sound at '" + node.scalar + "'");
}

std::string FieldTypeFor<AudioClipPtr>::Describe(const void* value) const {
    auto& clip = *static_cast<const AudioClipPtr*>(value);
    return clip ? clip->name : "null";
}

// Unlike Read, a failed load leaves the field's present clip in place.
bool FieldTypeFor<AudioClipPtr>::Parse(void* value, std::string_view text) const {
    auto clip = Resources::Load<AudioClip>(text);
    if (!clip) return false;
    *static_cast<AudioClipPtr*>(value) = std::move(clip);
    return true;
}

}  // namespace eng
