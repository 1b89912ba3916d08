/*
 * Wraps one device stream by its id, taken once at construction. An id of 0 means none was opened,
 * and every later call then does nothing.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/SoundDevice.h"

namespace eng {

AudioStream::AudioStream() : id_(sound::Device::Get().OpenStream()) {}

AudioStream::~AudioStream() {
    if (id_) sound::Device::Get().CloseStream(id_);
}

void AudioStream::Queue(const int16_t* interleaved, int frames, int channels, int sampleRate) {
    if (id_) sound::Device::Get().QueueStream(id_, interleaved, frames, channels, sampleRate);
}

void AudioStream::Play() {
    if (id_) sound::Device::Get().PlayStream(id_);
}

}  // namespace eng
