// The export's sound cut at quiet moments into parts encoded side by side: where the seams fall,
// and that the joined parts decode as one run would, with no trace at the seam.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "case_table.h"
#include "export/ffmpeg_handles.h"
#include "export/quiet_seams.h"
#include "export/sound_bank.h"
#include "export/sound_encoder.h"

namespace show {

namespace {

using Span = std::pair<int64_t, int64_t>;

// Loud everywhere but in the quiet spans.
SoundSource quietIn(std::vector<Span> quiet) {
    return [quiet](int64_t first, size_t count, float* out) {
        for (size_t i = 0; i < count; ++i) {
            const int64_t at = first + static_cast<int64_t>(i);
            bool silent = false;
            for (const Span& span : quiet)
                silent = silent || (at >= span.first && at < span.second);
            out[i] = silent ? 0.0f : 0.5f;
        }
    };
}

TEST(QuietSeams, FallInQuietNearestTheEqualDivisions) {
    struct Row {
        const char* label;
        int64_t samples;
        int parts;
        std::vector<Span> quiet;
        std::vector<int64_t> expected;
    };
    // Frames of 1024 samples, 4096 quiet samples needed either side of a seam.
    const Row rows[] = {
        {"quiet around the middle", 102400, 2, {{40000, 60000}}, {51200}},
        {"nowhere quiet", 102400, 2, {}, {}},
        {"one part", 102400, 1, {{0, 102400}}, {}},
        {"quiet only beyond half a part", 102400, 2, {{10000, 20000}}, {}},
        {"quiet too short for the margins", 102400, 2, {{30000, 37000}}, {}},
        {"nearest quiet frame start", 102400, 2, {{30000, 40000}}, {35840}},
        {"exactly two margins of quiet", 102400, 2, {{32768, 40960}}, {36864}},
        {"three parts, all quiet", 153600, 3, {{0, 153600}}, {51200, 102400}},
        {"three parts, one quiet", 153600, 3, {{95000, 110000}}, {102400}},
        {"quiet to the end", 102400, 2, {{60000, 102400}}, {64512}},
    };
    checkTable(
        rows, [](const Row& row) { return row.label; },
        [](const Row& row) {
            return quietSeams(quietIn(row.quiet), row.samples, row.parts, 1024, 4096);
        });
}

// Six seconds: a tone that changes pitch, a second of silence after the middle, the tone again.
void toneWithAPause(int64_t first, size_t count, float* out) {
    for (size_t i = 0; i < count; ++i) {
        const int64_t at = first + static_cast<int64_t>(i);
        const double t = static_cast<double>(at) / kExportSampleRate;
        const bool silent = t >= 3.6 && t < 4.6;
        out[i] = silent ? 0.0f : static_cast<float>(0.3 * std::sin(2 * M_PI * (300 + 40 * t) * t));
    }
}
constexpr int64_t kSamples = 6 * kExportSampleRate;

struct Encoded {
    size_t parts = 0;
    std::vector<int64_t> times;
    std::vector<float> decoded;
};

Encoded encodeAndDecode(int parts) {
    av_log_set_level(AV_LOG_ERROR);
    SoundEncoder encoder(false);
    AVCodecParameters* described = avcodec_parameters_alloc();
    encoder.describe(described);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    const CodecHandle decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), described);
    avcodec_parameters_free(&described);
    EXPECT_EQ(0, avcodec_open2(decoder.get(), codec, nullptr));

    Encoded result;
    encoder.start(toneWithAPause, kSamples, parts);
    result.parts = encoder.parts();
    const FrameHandle frame(av_frame_alloc());
    auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
            result.decoded.insert(result.decoded.end(), samples, samples + frame->nb_samples);
        }
    };
    while (const PacketHandle packet = encoder.next(std::numeric_limits<int64_t>::max())) {
        result.times.push_back(packet->pts);
        EXPECT_EQ(0, avcodec_send_packet(decoder.get(), packet.get()));
        receive();
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    return result;
}

double peak(const std::vector<float>& sound, double fromSeconds, double toSeconds) {
    double highest = 0;
    for (auto i = static_cast<size_t>(fromSeconds * kExportSampleRate);
         i < static_cast<size_t>(toSeconds * kExportSampleRate); ++i) {
        highest = std::max(highest, std::fabs(static_cast<double>(sound[i])));
    }
    return highest;
}

TEST(SoundEncoder, PartsJoinedAtAQuietSeamDecodeAsOneRun) {
    const Encoded whole = encodeAndDecode(1);
    const Encoded joined = encodeAndDecode(2);
    EXPECT_EQ(1u, whole.parts);
    ASSERT_EQ(2u, joined.parts);
    // The same packets by time: one every 1024 samples from the encoder's priming frame on.
    EXPECT_EQ(whole.times, joined.times);
    for (size_t i = 0; i < joined.times.size(); ++i)
        EXPECT_EQ(-1024 + static_cast<int64_t>(i) * 1024, joined.times[i]) << "packet " << i;
    ASSERT_EQ(whole.decoded.size(), joined.decoded.size());

    // The pause stays silent across the seam (the decoder's output runs 1024 samples late), and
    // the tone after it sounds as loud as in one run.
    EXPECT_LT(peak(joined.decoded, 3.7, 4.55), 1e-3);
    EXPECT_NEAR(peak(whole.decoded, 4.7, 5.9), peak(joined.decoded, 4.7, 5.9), 0.01);
    double error = 0;
    double signal = 0;
    for (size_t i = 0; i < whole.decoded.size(); ++i) {
        error += std::pow(whole.decoded[i] - joined.decoded[i], 2);
        signal += std::pow(whole.decoded[i], 2);
    }
    EXPECT_GT(10 * std::log10(signal / error), 40) << "the joined sound differs from one run";
}

// The encoders run ahead of the reader by a bounded stretch only, however long the sound: here
// two minutes of silence in two parts, the second kept waiting while the first is read.
TEST(SoundEncoder, PartsRunAheadOfTheReaderBySecondsNotTheWholeSound) {
    constexpr int64_t samples = 120 * kExportSampleRate;
    constexpr int64_t seam = samples / 2;
    auto furthest = std::make_shared<std::atomic<int64_t>>(0);
    SoundEncoder encoder(false);
    // The search for the seam reads on this thread before the encoders start.
    const std::thread::id reader = std::this_thread::get_id();
    encoder.start(
        [furthest, reader](int64_t first, size_t count, float* out) {
            std::fill(out, out + count, 0.0f);
            if (std::this_thread::get_id() == reader) return;
            int64_t seen = furthest->load();
            while (first > seen && !furthest->compare_exchange_weak(seen, first)) {
            }
        },
        samples, 2);
    ASSERT_EQ(2u, encoder.parts());
    int64_t packets = 0;
    while (const PacketHandle packet = encoder.next(std::numeric_limits<int64_t>::max())) {
        if (packet->pts < seam) {
            ASSERT_LT(furthest->load(), seam + 30 * kExportSampleRate) << "at " << packet->pts;
        }
        ++packets;
    }
    EXPECT_EQ(samples / 1024 + 2, packets);
}

}  // namespace

}  // namespace show
