/*
 * Turns a media file into RGBA pictures and 16-bit sound through the libav libraries. Open picks
 * one video stream and, where it can, one sound stream. Next then asks the video decoder for a
 * picture and feeds it packets from the file whenever it runs short; sound packets met on the way
 * are decoded and resampled at once into the caller's list. At the end of the file both decoders
 * and the resampler are flushed. Everything libav allocates hangs off State, whose destructor
 * releases it.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace eng {
namespace {

constexpr double kFallbackFrameRate = 30;
constexpr int kDecoderThreads = 2;  // cores are shared with the rest of the game
constexpr int kRgbaBytes = 4;

/// One stream's decoder.
struct StreamDecoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
    bool drained = false;  // the decoder said it has given everything

    bool Open(AVFormatContext* format, AVMediaType type, int related) {
        const AVCodec* codec = nullptr;
        // Also looks up the decoder. With a related stream given, libav prefers one from the same
        // program, so the sound belongs to the chosen picture.
        int index = av_find_best_stream(format, type, -1, related, &codec, 0);
        if (index < 0 || !codec) return false;
        stream = format->streams[index];
        context = avcodec_alloc_context3(codec);
        if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0) return false;
        context->thread_count = kDecoderThreads;
        return avcodec_open2(context, codec, nullptr) >= 0;
    }
    // Also clears up after an Open that failed halfway. It leaves context null, and for sound that
    // null is what the rest of the code tests to learn that there is none.
    void Close() {
        avcodec_free_context(&context);
        stream = nullptr;
    }
    // Counts from the stream's own start: with a time base of 1/90000 and a start of 3000,
    // timestamp 93000 gives 1.0 second.
    double SecondsOf(int64_t timestamp) const {
        int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return double(timestamp - start) * av_q2d(stream->time_base);
    }
};

void QuietLibraries() {
    // The library's own chatter would repeat what the game logs itself.
    static const bool done = (av_log_set_level(AV_LOG_FATAL), true);
    (void)done;
}

}  // namespace

// One packet and one frame serve both streams, so whatever `decoded` holds must be converted
// before the next receive overwrites it.
struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    StreamDecoder video, sound;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* decoded = av_frame_alloc();
    int soundChannels = 0;
    bool endOfFile = false;
    double lastPictureTime = -1;

    // The libav free functions used here accept null, so a State that Open gave up on can go the
    // same way. The streams belong to `format`, which is closed last.
    ~State() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        video.Close();
        sound.Close();
        avformat_close_input(&format);
    }

    bool OpenResampler() {
        AVChannelLayout out{};
        // Mono stays mono and anything else becomes stereo, so 5.1 sound is mixed down to two
        // channels. The rate is the same on both sides; only the sample format and the layout
        // change.
        soundChannels = sound.context->ch_layout.nb_channels == 1 ? 1 : 2;
        av_channel_layout_default(&out, soundChannels);
        int rate = sound.context->sample_rate;
        bool ok = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, rate, &sound.context->ch_layout,
                                      sound.context->sample_fmt, rate, 0, nullptr) >= 0 &&
                  swr_init(resampler) >= 0;
        av_channel_layout_uninit(&out);
        return ok;
    }

    // Prefers the average rate, then libav's estimate, then the fallback: 25/1 gives 0.04 seconds.
    double interval() const {
        AVRational rate = video.stream->avg_frame_rate.num ? video.stream->avg_frame_rate : video.stream->r_frame_rate;
        return rate.num && rate.den ? 1 / av_q2d(rate) : 1 / kFallbackFrameRate;
    }

    void ToPicture(VideoFrame& out) {
        int w = decoded->width, h = decoded->height;
        // Keeps the scaler while size and pixel format stay the same and replaces it when they
        // change, so a stream may switch midway. Width and height match on both sides: only the
        // pixel format is converted.
        scaler = sws_getCachedContext(scaler, w, h, AVPixelFormat(decoded->format), w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr);
        out.width = w;
        out.height = h;
        out.rgba.resize(size_t(w) * size_t(h) * kRgbaBytes);
        uint8_t* planes[1] = {out.rgba.data()};
        int strides[1] = {w * kRgbaBytes};
        if (scaler) sws_scale(scaler, decoded->data, decoded->linesize, 0, h, planes, strides);
        int64_t stamp = decoded->best_effort_timestamp;
        // A picture without a timestamp follows the previous one by one interval: after 2.0
        // seconds at 25 pictures a second it gets 2.04.
        out.time = stamp == AV_NOPTS_VALUE ? lastPictureTime + interval() : video.SecondsOf(stamp);
        lastPictureTime = out.time;
    }

    /// Converts what `decoded` holds (or, with none, what the resampler kept back).
    void ToSound(const AVFrame* frame, std::vector<SoundChunk>& out) {
        int inFrames = frame ? frame->nb_samples : 0;
        // An upper bound in samples per channel, counting what the resampler still holds. The
        // buffer is sized for it and cut to the number really made after the conversion.
        int room = swr_get_out_samples(resampler, inFrames);
        if (room <= 0) return;
        SoundChunk chunk{0, soundChannels, sound.context->sample_rate, {}};
        chunk.samples.resize(size_t(room) * size_t(soundChannels));
        uint8_t* target[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
        // A null source tells the resampler to give up what it kept back.
        const uint8_t** source = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
        int made = swr_convert(resampler, target, room, source, inFrames);
        if (made <= 0) return;
        chunk.samples.resize(size_t(made) * size_t(soundChannels));
        if (frame && frame->best_effort_timestamp != AV_NOPTS_VALUE)
            chunk.time = sound.SecondsOf(frame->best_effort_timestamp);
        out.push_back(std::move(chunk));
    }

    void ReceiveSound(std::vector<SoundChunk>& out) {
        if (!sound.context) return;
        while (avcodec_receive_frame(sound.context, decoded) == 0) ToSound(decoded, out);
    }

    /// Feeds the next packet; at the end of the file, flushes both decoders.
    void Feed(std::vector<SoundChunk>& soundOut) {
        // Next calls this only when the video decoder asks for input, so that decoder has room for
        // the packet.
        if (endOfFile) return;
        if (av_read_frame(format, packet) < 0) {
            endOfFile = true;
            // A null packet starts the flush: the decoder takes no more input and gives out the
            // frames it held back.
            avcodec_send_packet(video.context, nullptr);
            if (sound.context) {
                avcodec_send_packet(sound.context, nullptr);
                // The decoder's last frames must pass through the resampler before its own
                // remainder is drawn out, or the sound would end out of order.
                ReceiveSound(soundOut);
                ToSound(nullptr, soundOut);
            }
            return;
        }
        if (packet->stream_index == video.stream->index) {
            avcodec_send_packet(video.context, packet);
        } else if (sound.context && packet->stream_index == sound.stream->index) {
            avcodec_send_packet(sound.context, packet);
            // Emptied after each packet, so the sound decoder can accept the next one.
            ReceiveSound(soundOut);
        }
        // av_read_frame hands over a reference that has to be dropped each time, also for packets
        // of streams nobody decodes.
        av_packet_unref(packet);
    }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares it.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::filesystem::path& file, std::string& problem) {
    QuietLibraries();
    // Replaces the state of any earlier Open. Each failure below resets it, after which the
    // accessors answer zero or false and Next returns false.
    state_ = std::make_unique<State>();
    State& s = *state_;
    if (avformat_open_input(&s.format, file.c_str(), nullptr, nullptr) < 0) {
        problem = "cannot be opened as a video";
    } else if (avformat_find_stream_info(s.format, nullptr) < 0) {
        problem = "has no readable streams";
    } else if (!s.video.Open(s.format, AVMEDIA_TYPE_VIDEO, -1)) {
        problem = "has no picture that can be decoded";
    } else {
        // A video without sound, or with sound we cannot read, still plays.
        if (!s.sound.Open(s.format, AVMEDIA_TYPE_AUDIO, s.video.stream->index) || !s.OpenResampler()) s.sound.Close();
        return true;
    }
    state_.reset();
    return false;
}

int VideoDecoder::width() const { return state_ ? state_->video.context->width : 0; }
int VideoDecoder::height() const { return state_ ? state_->video.context->height : 0; }
bool VideoDecoder::hasSound() const { return state_ && state_->sound.context; }
double VideoDecoder::frameInterval() const { return state_ ? state_->interval() : 0; }

double VideoDecoder::duration() const {
    if (!state_) return 0;
    // The container counts in AV_TIME_BASE units, so 12500000 is 12.5 seconds. Without it the
    // video stream's own length is used, and 0 stands for unknown.
    if (state_->format->duration != AV_NOPTS_VALUE) return double(state_->format->duration) / AV_TIME_BASE;
    const AVStream* stream = state_->video.stream;
    return stream->duration == AV_NOPTS_VALUE ? 0 : double(stream->duration) * av_q2d(stream->time_base);
}

// On false `frame` is left as it was, but `sound` may still have gained chunks, so callers must
// take it either way.
bool VideoDecoder::Next(VideoFrame& frame, std::vector<SoundChunk>& sound) {
    if (!state_) return false;
    State& s = *state_;
    while (!s.video.drained) {
        int received = avcodec_receive_frame(s.video.context, s.decoded);
        if (received == 0) {
            s.ToPicture(frame);
            return true;
        }
        // EAGAIN means the decoder needs more packets. One packet may yield no picture, hence the
        // loop.
        if (received == AVERROR(EAGAIN) && !s.endOfFile) {
            s.Feed(sound);
            continue;
        }
        s.video.drained = true;  // the end, or a decoder that cannot go on
    }
    while (!s.endOfFile) s.Feed(sound);  // sound that trails the last picture
    return false;
}

}  // namespace eng
