// The film's frames that repeat the one before, written without the encoder: the bits they are
// made of, and a film of them decoded frame by frame as a player decodes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "export/ffmpeg_handles.h"
#include "export/h264_bits.h"
#include "export/mp4_writer.h"

namespace show {

namespace {

TEST(H264Bits, FieldsReadBackAsWrittenThroughTheEscaping) {
    struct Field {
        char kind;  // 'u': `width` bits, 'e': ue, 's': se
        int64_t value;
        int width;
    };
    const std::vector<Field> fields{{'e', 0, 0},          {'e', 1, 0}, {'e', 2, 0},  {'e', 8159, 0},
                                    {'e', 4294967294, 0}, {'s', 0, 0}, {'s', 1, 0},  {'s', -1, 0},
                                    {'s', -26, 0},        {'u', 0, 8}, {'u', 0, 16}, {'u', 0, 8},
                                    {'u', 1, 8},          {'u', 3, 8}, {'u', 0, 16}, {'u', 2, 8},
                                    {'u', 65535, 16},     {'u', 0, 1}, {'u', 5, 3},  {'e', 0, 0}};
    BitWriter writer;
    for (const Field& field : fields) {
        if (field.kind == 'u') writer.bits(static_cast<uint32_t>(field.value), field.width);
        if (field.kind == 'e') writer.ue(static_cast<uint32_t>(field.value));
        if (field.kind == 's') writer.se(static_cast<int32_t>(field.value));
    }
    const std::vector<uint8_t> payload = writer.finish();
    const std::vector<uint8_t> unit = annexBUnit(payload);
    // No start code inside the unit: the zeros written above are broken up.
    for (size_t i = 4; i + 2 < unit.size(); ++i) {
        EXPECT_FALSE(unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] < 3) << "at byte " << i;
    }
    const std::vector<NalUnit> found = annexBUnits(unit.data(), unit.size());
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(payload, nalPayload(found[0]));
    BitReader reader(nalPayload(found[0]), 0);
    for (const Field& field : fields) {
        int64_t read = 0;
        if (field.kind == 'u') read = reader.bits(field.width);
        if (field.kind == 'e') read = reader.ue();
        if (field.kind == 's') read = reader.se();
        EXPECT_EQ(field.value, read) << field.kind << " " << field.value;
    }
    EXPECT_TRUE(reader.restBeforeStopBit().empty());
    EXPECT_THROW(reader.bits(9), std::out_of_range);
}

// A picture of stripes and a gradient, different for each `seed`, so that the encoder has
// detail to code.
std::vector<uint8_t> picture(int width, int height, int seed) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[static_cast<size_t>((y * width + x) * 4)];
            pixel[0] = static_cast<uint8_t>(x * 255 / width);
            pixel[1] = static_cast<uint8_t>((x / 6 + y / 6 + seed) % 2 ? 220 : 30);
            pixel[2] = static_cast<uint8_t>(y * 255 / height + seed * 60);
        }
    }
    return pixels;
}

struct DecodedFrame {
    bool key = false;
    std::vector<uint8_t> luma;
};

// Every frame of the file's video, decoded with FFmpeg's decoder set to fail on any fault of the
// stream.
std::vector<DecodedFrame> decodeAll(const std::string& path) {
    AVFormatContext* opened = nullptr;
    EXPECT_EQ(0, avformat_open_input(&opened, path.c_str(), nullptr, nullptr));
    const InputHandle input(opened);
    EXPECT_GE(avformat_find_stream_info(opened, nullptr), 0);
    const int stream = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    EXPECT_GE(stream, 0);
    const AVCodecParameters* parameters = opened->streams[stream]->codecpar;
    const CodecHandle decoder(avcodec_alloc_context3(avcodec_find_decoder(parameters->codec_id)));
    avcodec_parameters_to_context(decoder.get(), parameters);
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_COMPLIANT;
    EXPECT_EQ(0, avcodec_open2(decoder.get(), nullptr, nullptr));
    const PacketHandle packet(av_packet_alloc());
    const FrameHandle frame(av_frame_alloc());
    std::vector<DecodedFrame> frames;
    auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            EXPECT_EQ(0, frame->decode_error_flags);
            DecodedFrame decoded{frame->key_frame != 0, {}};
            for (int y = 0; y < frame->height; ++y) {
                const uint8_t* row = frame->data[0] + y * frame->linesize[0];
                decoded.luma.insert(decoded.luma.end(), row, row + frame->width);
            }
            frames.push_back(std::move(decoded));
        }
    };
    while (av_read_frame(opened, packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            EXPECT_EQ(0, avcodec_send_packet(decoder.get(), packet.get()));
            receive();
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    return frames;
}

// Frames that repeat the picture are written without the encoder after the first; decoded, they
// are that picture, bit for bit, and a key frame still comes at each new picture and every ten
// seconds. The size is no whole number of blocks, as 1366x768's width is not.
TEST(ExportFrames, RepeatedFramesDecodeAsThePictureTheyRepeat) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("repeated_frames_" + std::to_string(getpid()) + ".mp4"))
                                 .string();
    constexpr int kWidth = 150;
    constexpr int kHeight = 86;
    constexpr int kFps = 2;
    // The picture shown at each frame: 25 s of the first (key frames at 0, 10 and 20 s), a second
    // for 3 frames, the first again.
    std::vector<int> shown(50, 0);
    shown.insert(shown.end(), 3, 1);
    shown.insert(shown.end(), 4, 0);
    const std::vector<std::vector<uint8_t>> pictures{picture(kWidth, kHeight, 0),
                                                     picture(kWidth, kHeight, 1)};
    {
        Mp4Writer writer(path, path, kWidth, kHeight, kFps, {{0, 0, 28500, "Title"}});
        const auto samples = static_cast<int64_t>(shown.size()) * kExportSampleRate / kFps;
        writer.encodeSoundInBackground(
            [](int64_t, size_t count, float* out) { std::fill(out, out + count, 0.0f); }, samples);
        for (size_t i = 0; i < shown.size(); ++i) {
            writer.addFrame({pictures[static_cast<size_t>(shown[i])].data(), kWidth * 4},
                            i == 0 || shown[i] != shown[i - 1]);
        }
        writer.finish();
    }
    const std::vector<DecodedFrame> frames = decodeAll(path);
    std::filesystem::remove(path);
    ASSERT_EQ(shown.size(), frames.size());
    const std::vector<size_t> keys{0, 20, 40, 50, 53};
    for (size_t i = 0; i < frames.size(); ++i) {
        const bool key = std::find(keys.begin(), keys.end(), i) != keys.end();
        EXPECT_EQ(key, frames[i].key) << "frame " << i;
        const bool repeat = !key && i >= 2 && !frames[i - 1].key;
        if (repeat) {
            EXPECT_TRUE(frames[i].luma == frames[i - 1].luma) << "frame " << i;
        }
        // Each frame shows its own picture: its stripes are where that picture's are.
        const auto& expected = pictures[static_cast<size_t>(shown[i])];
        size_t wrong = 0;
        for (size_t p = 0; p < frames[i].luma.size(); ++p)
            wrong += (expected[p * 4 + 1] > 128) != (frames[i].luma[p] > 125);
        EXPECT_LT(wrong, frames[i].luma.size() / 50) << "frame " << i;
    }
}

}  // namespace

}  // namespace show
