#include "engine/audio/SoundDevice.h"

#include "engine/audio/PcmDecoding.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng::sound {
namespace {

// A one-shot scaled by 2 on a full source must not be clipped to 1 by the
// source's own limit; the mix itself has no limiter in loopback.
constexpr float kMaxSourceGain = 16;
// OpenAL Soft names its null backend's only device so.
constexpr std::string_view kNullDeviceName = "No Output";

ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// A streamed clip plays from a ring of buffers refilled once a frame: about
// 1.5 s ahead at 44.1 kHz, which outlasts any hitch, in 256 KB of stereo.
constexpr int kStreamBufferCount = 4;
constexpr int kStreamBufferFrames = 16384;

/// Decodes a streamed clip into the buffers that its voice plays in turn.
/// A looping clip wraps inside a buffer, so the join is seamless.
struct StreamFeed {
    std::unique_ptr<pcm::OggStream> decoder;
    std::array<ALuint, kStreamBufferCount> buffers{};
    std::vector<int16_t> scratch;
    bool loop = false;
    bool exhausted = false;  // the end of a clip that does not loop was decoded

    /// Fills `buffer` with what comes next; false when nothing is left.
    bool Fill(ALuint buffer) {
        if (exhausted || !decoder) return false;
        const pcm::OggInfo& info = decoder->info();
        scratch.resize(size_t(kStreamBufferFrames) * size_t(info.channels));
        int filled = 0;
        bool justWrapped = false;
        while (filled < kStreamBufferFrames) {
            int got =
                decoder->Read(scratch.data() + size_t(filled) * size_t(info.channels), kStreamBufferFrames - filled);
            filled += got;
            if (filled == kStreamBufferFrames) break;
            // A file that gives nothing from its start would wrap for ever.
            if (!loop || (justWrapped && got == 0)) {
                exhausted = true;
                break;
            }
            decoder->Seek(0);
            justWrapped = true;
        }
        if (filled == 0) return false;
        alBufferData(buffer, FormatOf(info.channels), scratch.data(),
                     static_cast<ALsizei>(size_t(filled) * size_t(info.channels) * sizeof(int16_t)), info.sampleRate);
        return true;
    }

    /// Decodes from `frame` on into every buffer and queues them on `source`.
    /// A voice that starts mid-way fades in, as OpenAL does it for a clip in
    /// memory; a seek in a playing voice jumps, as it does there too.
    void Restart(ALuint source, int64_t frame, bool fadeIn) {
        exhausted = false;
        // OpenAL fades in only when a voice starts past the beginning of what
        // it holds: so the queue starts one frame early and the source one
        // frame into it.
        int64_t first = fadeIn ? std::max<int64_t>(frame - 1, 0) : frame;
        if (decoder) decoder->Seek(first);
        for (ALuint buffer : buffers) {
            if (!Fill(buffer)) break;
            alSourceQueueBuffers(source, 1, &buffer);
        }
        if (frame > first) alSourcei(source, AL_SAMPLE_OFFSET, 1);
    }

    /// Puts the played buffers back at the end of the queue, refilled.
    void Refill(ALuint source) {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
        }
    }
};

struct HardwareVoice {
    ALuint source = 0;
    bool busy = false;
    bool heldBack = false;             // paused by PauseVoices
    std::unique_ptr<StreamFeed> feed;  // only while a streamed clip plays
};

struct ClipBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

struct Stream {
    ALuint source = 0;
    std::vector<ALuint> buffers;  // every buffer it ever made
    std::vector<ALuint> spare;    // played and unqueued, ready for reuse
    bool wantPlaying = false;
};

void SetPosition(ALuint source, const Vec3& direction) {
    // The game's frame is left-handed with z ahead; OpenAL looks down -z.
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

int64_t FrameAt(const pcm::OggInfo& info, double seconds) { return std::llround(seconds * info.sampleRate); }
int64_t FrameAt(const AudioClip& clip, double seconds) { return std::llround(seconds * clip.frequency()); }

void DropFeed(HardwareVoice& voice) {
    if (!voice.feed) return;
    alDeleteBuffers(kStreamBufferCount, voice.feed->buffers.data());
    voice.feed.reset();
}

}  // namespace

struct Device::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    std::vector<HardwareVoice> voices;
    std::unordered_map<const AudioClip*, ClipBuffer> buffers;
    std::map<int, Stream> streams;
    int nextStream = 1;

    ALuint BufferFor(const AudioClipPtr& clip) {
        auto& entry = buffers[clip.get()];
        if (entry.buffer && entry.clip.expired()) {
            // The address was reused by a new clip after the old one died.
            alDeleteBuffers(1, &entry.buffer);
            entry.buffer = 0;
        }
        if (entry.buffer) return entry.buffer;
        alGenBuffers(1, &entry.buffer);
        const auto& samples = clip->samples();
        alBufferData(entry.buffer, FormatOf(clip->channels()), samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->frequency());
        if (alGetError() != AL_NO_ERROR) Log::Error("Sound '{}': the device refused its samples", clip->name);
        entry.clip = clip;
        return entry.buffer;
    }
};

Device& Device::Get() {
    // Never destroyed: components that die at exit may still call in.
    static Device* device = new Device();
    return *device;
}

Device::State& Device::state() {
    if (!state_) state_ = std::make_unique<State>();
    return *state_;
}

namespace {

/// Without a sound card the backends try every way in turn and print each
/// failure; the game says it in one line instead, so their noise is dropped.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int nowhere = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

ALCdevice* OpenSpeakers() {
    ALCdevice* device = nullptr;
    {
        QuietStandardError quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        Log::Warning("Sound: no sound device; the game plays silently");
        return nullptr;
    }
    // The full name tells the null driver apart; the short one may be generic.
    bool isNull = false;
    for (ALCenum query : {ALC_ALL_DEVICES_SPECIFIER, ALC_DEVICE_SPECIFIER}) {
        const ALCchar* name = alcGetString(device, query);
        isNull = isNull || (name && std::string_view(name) == kNullDeviceName);
    }
    if (isNull) {
        alcCloseDevice(device);
        Log::Warning("Sound: only the null output is available; the game plays silently");
        return nullptr;
    }
    return device;
}

ALCdevice* OpenLoopback(int sampleRate) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device || !alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        if (device) alcCloseDevice(device);
        Log::Warning("Sound: no loopback output at {} Hz; the game plays silently", sampleRate);
        return nullptr;
    }
    return device;
}

}  // namespace

bool Device::Open(const Audio::Options& options) {
    Close();
    if (options.output == Audio::Output::Silent) return false;
    State& s = state();
    s.loopback = options.output == Audio::Output::Loopback;
    s.device = s.loopback ? OpenLoopback(options.loopbackRate) : OpenSpeakers();
    if (!s.device) return false;

    std::vector<ALCint> attributes;
    if (s.loopback) {
        // Exact, repeatable samples: float stereo at a fixed rate, no HRTF, no limiter.
        attributes = {ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,
                      ALC_FREQUENCY,
                      options.loopbackRate,
                      ALC_HRTF_SOFT,
                      ALC_FALSE,
                      ALC_OUTPUT_LIMITER_SOFT,
                      ALC_FALSE};
    }
    attributes.push_back(0);
    s.context = alcCreateContext(s.device, attributes.data());
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        Log::Warning("Sound: the sound device gave no context; the game plays silently");
        Close();
        return false;
    }
    alcGetIntegerv(s.device, ALC_FREQUENCY, 1, &s.sampleRate);
    // Distance and the spatial blend are worked out by the game (see AudioMix),
    // so OpenAL only pans by direction.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    return true;
}

void Device::Close() {
    if (!state_) return;
    State& s = *state_;
    if (s.context) {
        for (auto& voice : s.voices) {
            alDeleteSources(1, &voice.source);
            DropFeed(voice);
        }
        for (auto& [id, stream] : s.streams) {
            alDeleteSources(1, &stream.source);
            alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
        }
        for (auto& [clip, entry] : s.buffers) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    state_.reset();
}

bool Device::IsOpen() const { return state_ && state_->context; }
bool Device::IsLoopback() const { return IsOpen() && state_->loopback; }
int Device::SampleRate() const { return IsOpen() ? state_->sampleRate : 0; }

int Device::StartVoice(const AudioClipPtr& clip, double offsetSeconds, const VoiceParams& params) {
    if (!IsOpen() || !clip || clip->frames() == 0) return -1;
    State& s = state();
    int index = 0;
    while (index < int(s.voices.size()) && s.voices[size_t(index)].busy) ++index;
    if (index == int(s.voices.size())) {
        HardwareVoice voice;
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) return -1;
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(voice.source, AL_MAX_GAIN, kMaxSourceGain);
        s.voices.push_back(std::move(voice));
    }
    HardwareVoice& voice = s.voices[size_t(index)];
    voice.busy = true;
    if (clip->streamed()) {
        voice.feed = std::make_unique<StreamFeed>();
        voice.feed->decoder = clip->OpenStream();
        alGenBuffers(kStreamBufferCount, voice.feed->buffers.data());
        UpdateVoice(index, params);
        voice.feed->Restart(voice.source, FrameAt(*clip, offsetSeconds), true);
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(s.BufferFor(clip)));
        UpdateVoice(index, params);
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    }
    alSourcePlay(voice.source);
    return index;
}

void Device::UpdateVoice(int voice, const VoiceParams& params) {
    if (!IsOpen() || voice < 0 || voice >= int(state_->voices.size())) return;
    HardwareVoice& v = state_->voices[size_t(voice)];
    alSourcef(v.source, AL_GAIN, params.gain);
    alSourcef(v.source, AL_PITCH, params.pitch);
    if (v.feed) {
        // A looping queue would replay its few buffers: the feed wraps instead.
        if (params.loop && !v.feed->loop) v.feed->exhausted = false;
        v.feed->loop = params.loop;
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
    } else {
        alSourcei(v.source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    }
    SetPosition(v.source, params.direction);
}

void Device::SeekVoice(int voice, double offsetSeconds) {
    if (!IsOpen() || voice < 0 || voice >= int(state_->voices.size())) return;
    HardwareVoice& v = state_->voices[size_t(voice)];
    if (v.feed) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.feed->Restart(v.source, v.feed->decoder ? FrameAt(v.feed->decoder->info(), offsetSeconds) : 0, false);
        alSourcePlay(v.source);
        return;
    }
    alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    ALint playing = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) alSourcePlay(v.source);  // a seek back into a clip that had ended
}

void Device::StopVoice(int voice) {
    if (!IsOpen() || voice < 0 || voice >= int(state_->voices.size())) return;
    HardwareVoice& v = state_->voices[size_t(voice)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    DropFeed(v);
    v.busy = false;
    v.heldBack = false;
}

void Device::FeedStreams() {
    if (!IsOpen()) return;
    for (auto& voice : state_->voices) {
        if (!voice.busy || !voice.feed) continue;
        voice.feed->Refill(voice.source);
        // A frame longer than the buffers' lead lets the source run dry and stop.
        ALint playing = 0, queued = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
        alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
        if (playing == AL_STOPPED && queued > 0 && !voice.heldBack) alSourcePlay(voice.source);
    }
}

void Device::SetListenerGain(float gain) {
    if (IsOpen()) alListenerf(AL_GAIN, gain);
}

void Device::PauseVoices(bool paused) {
    if (!IsOpen()) return;
    for (auto& voice : state_->voices) {
        ALint playing = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
        if (paused && voice.busy && playing == AL_PLAYING) {
            alSourcePause(voice.source);
            voice.heldBack = true;
        } else if (!paused && voice.heldBack) {
            if (voice.busy) alSourcePlay(voice.source);
            voice.heldBack = false;
        }
    }
}

void Device::CollectBuffers() {
    if (!IsOpen()) return;
    auto& buffers = state_->buffers;
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

void Device::RenderLoopback(float* interleavedStereo, int frames) {
    if (IsLoopback() && frames > 0) alcRenderSamplesSOFT(state_->device, interleavedStereo, frames);
}

int Device::OpenStream() {
    if (!IsOpen()) return 0;
    Stream stream;
    alGenSources(1, &stream.source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(stream.source, AL_SOURCE_RELATIVE, AL_TRUE);
    int id = state_->nextStream++;
    state_->streams[id] = stream;
    return id;
}

void Device::QueueStream(int id, const int16_t* interleaved, int frames, int channels, int sampleRate) {
    if (!IsOpen() || frames <= 0 || channels < 1 || channels > 2) return;
    auto found = state_->streams.find(id);
    if (found == state_->streams.end()) return;
    Stream& stream = found->second;
    ALint processed = 0;
    alGetSourcei(stream.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint done = 0;
        alSourceUnqueueBuffers(stream.source, 1, &done);
        stream.spare.push_back(done);
    }
    ALuint buffer = 0;
    if (stream.spare.empty()) {
        alGenBuffers(1, &buffer);
        stream.buffers.push_back(buffer);
    } else {
        buffer = stream.spare.back();
        stream.spare.pop_back();
    }
    alBufferData(buffer, FormatOf(channels), interleaved,
                 static_cast<ALsizei>(size_t(frames) * size_t(channels) * sizeof(int16_t)), sampleRate);
    alSourceQueueBuffers(stream.source, 1, &buffer);
    if (stream.wantPlaying) PlayStream(id);
}

void Device::PlayStream(int id) {
    if (!IsOpen()) return;
    auto found = state_->streams.find(id);
    if (found == state_->streams.end()) return;
    found->second.wantPlaying = true;
    ALint playing = 0;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) alSourcePlay(found->second.source);
}

void Device::CloseStream(int id) {
    if (!IsOpen()) return;
    auto found = state_->streams.find(id);
    if (found == state_->streams.end()) return;
    Stream& stream = found->second;
    alSourceStop(stream.source);
    alSourcei(stream.source, AL_BUFFER, 0);
    alDeleteSources(1, &stream.source);
    alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
    state_->streams.erase(found);
}

}  // namespace eng::sound
