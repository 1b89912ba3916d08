// Decoding the test video: every picture, the flushed last ones included, at
// its time, with its sound; and files that are not videos.
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

constexpr const char* kBarVideo = "tests/video/data/bar.mp4";  // 2 s, 24 fps, red bar moving right
constexpr int kPictures = 48;

/// Whether the pixel (x from the left, y from the top) is the bar's red.
bool IsRed(const VideoFrame& f, int x, int y) {
    const uint8_t* p = &f.rgba[(size_t(y) * size_t(f.width) + size_t(x)) * 4];
    return p[0] > 160 && p[1] < 90 && p[2] < 90 && p[3] == 255;
}

TEST(VideoDecode, EveryPictureComesOutAtItsTimeWithTheSound) {
    VideoDecoder decoder;
    std::string problem;
    ASSERT_TRUE(decoder.Open(kBarVideo, problem)) << problem;
    EXPECT_EQ(decoder.width(), 320);
    EXPECT_EQ(decoder.height(), 180);
    EXPECT_NEAR(decoder.duration(), 2.0, 0.03);
    EXPECT_NEAR(decoder.frameInterval(), 1.0 / 24, 1e-9);
    EXPECT_TRUE(decoder.hasSound());

    std::vector<VideoFrame> pictures;
    std::vector<SoundChunk> sound;
    VideoFrame frame;
    while (decoder.Next(frame, sound)) pictures.push_back(frame);
    EXPECT_FALSE(decoder.Next(frame, sound)) << "the end stays the end";

    ASSERT_EQ(int(pictures.size()), kPictures);
    for (int i = 0; i < kPictures; ++i) EXPECT_NEAR(pictures[size_t(i)].time, i / 24.0, 1e-6) << i;
    const VideoFrame& first = pictures.front();
    const VideoFrame& last = pictures.back();
    ASSERT_EQ(first.rgba.size(), 320u * 180u * 4u);
    // The bar starts at the left edge and ends near the right one (x = 140 t).
    EXPECT_TRUE(IsRed(first, 20, 90));
    EXPECT_FALSE(IsRed(first, 294, 90));
    EXPECT_TRUE(IsRed(last, 294, 90));
    EXPECT_FALSE(IsRed(last, 20, 90));

    double seconds = 0;
    for (auto& chunk : sound) {
        EXPECT_EQ(chunk.channels, 1);
        EXPECT_EQ(chunk.sampleRate, 48000);
        seconds += double(chunk.samples.size()) / 48000;
    }
    EXPECT_NEAR(seconds, 2.0, 0.05);
}

TEST(VideoDecode, FilesWithoutPicturesAreRefusedWithTheReason) {
    struct Case {
        const char* file;
        const char* problem;
    };
    // A video cut short after its header.
    std::ifstream in(kBarVideo, std::ios::binary);
    std::string head(600, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    auto cut = std::filesystem::temp_directory_path() / ("korvath-cut-" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(cut, std::ios::binary) << head;

    for (Case c : {Case{"tests/video/data/none.mp4", "cannot be opened"},
                   Case{"tests/audio/data/tone.ogg", "no picture"}, Case{cut.c_str(), "cannot be opened"}}) {
        VideoDecoder decoder;
        std::string problem;
        EXPECT_FALSE(decoder.Open(c.file, problem)) << c.file;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.file << ": " << problem;
        VideoFrame frame;
        std::vector<SoundChunk> sound;
        EXPECT_FALSE(decoder.Next(frame, sound));
    }
    std::filesystem::remove(cut);
}

}  // namespace
