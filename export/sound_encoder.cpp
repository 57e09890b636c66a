#include "sound_encoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <limits>

#include "ffmpeg_call.h"
#include "sound_bank.h"

namespace show {

namespace {

constexpr int kBitRate = 96000;
// AAC's frame: 1024 samples.
constexpr int kFrameSize = 1024;
// The quiet a seam needs either side: more than the two frames over which an AAC packet's decoding
// reaches and the frame the encoder looks ahead, so each part's encoder starts and ends in quiet.
constexpr int kQuietMargin = 4 * kFrameSize;
// The packets a part keeps ready, about 20 s of sound: enough for the parts to run side by side
// ahead of the pictures, and memory that does not grow with the show's length.
constexpr size_t kMostQueued = 1000;

CodecHandle openEncoder(bool globalHeader) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) throw ExportError("this FFmpeg has no AAC encoder");
    CodecHandle context(checkMade(avcodec_alloc_context3(codec), "cannot make the sound encoder"));
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = kExportSampleRate;
    av_channel_layout_default(&context->ch_layout, 1);
    context->bit_rate = kBitRate;
    context->time_base = {1, kExportSampleRate};
    if (globalHeader) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(context.get(), codec, nullptr), "cannot open the AAC encoder");
    return context;
}

}  // namespace

struct SoundEncoder::Part {
    // The samples the encoder hears, and the packets kept from it, by the sample each starts at.
    int64_t from = 0;
    int64_t to = 0;
    int64_t keptFrom = std::numeric_limits<int64_t>::min();
    int64_t keptTo = std::numeric_limits<int64_t>::max();
    CodecHandle codec;
    FrameHandle frame;
    PacketHandle packet;
    std::deque<PacketHandle> packets;
    bool done = false;
    std::string error;
    std::thread thread;
};

SoundEncoder::SoundEncoder(bool globalHeader) : globalHeader_(globalHeader) {
    parts_.push_back(std::make_unique<Part>());
    parts_.front()->codec = openEncoder(globalHeader);
}

SoundEncoder::~SoundEncoder() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
        taken_.notify_all();
    }
    for (const auto& part : parts_) {
        if (part->thread.joinable()) part->thread.join();
    }
}

void SoundEncoder::describe(AVCodecParameters* stream) const {
    check(avcodec_parameters_from_context(stream, parts_.front()->codec.get()), "sound parameters");
}

void SoundEncoder::start(SoundSource source, int64_t samples, int parts) {
    const std::vector<int64_t> seams = quietSeams(source, samples, parts, kFrameSize, kQuietMargin);
    for (size_t i = 0; i < seams.size(); ++i) {
        parts_.push_back(std::make_unique<Part>());
        parts_.back()->codec = openEncoder(globalHeader_);
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        Part& part = *parts_[i];
        part.from = i > 0 ? seams[i - 1] : 0;
        part.to = i < seams.size() ? seams[i] : samples;
        // Packets are kept by the sample they start at; an encoder's first packet starts a
        // frame before its first sample (the priming the container's edit list hides), and its
        // last may reach past its part. Only the first and last part keep those.
        if (i > 0) part.keptFrom = part.from;
        if (i < seams.size()) part.keptTo = part.to;
        part.frame.reset(checkMade(av_frame_alloc(), "cannot make a sound frame"));
        part.frame->format = AV_SAMPLE_FMT_FLTP;
        part.frame->sample_rate = kExportSampleRate;
        av_channel_layout_default(&part.frame->ch_layout, 1);
        part.frame->nb_samples = part.codec->frame_size;
        check(av_frame_get_buffer(part.frame.get(), 0), "cannot make a sound frame");
        part.packet.reset(checkMade(av_packet_alloc(), "cannot make a packet"));
    }
    for (const auto& part : parts_) {
        // Each part reads its own copy of the source, which may keep its place between calls.
        part->thread = std::thread([this, &part = *part, source] {
            std::string error;
            try {
                encode(part, source);
            } catch (const std::exception& e) {
                error = e.what();
            }
            std::lock_guard<std::mutex> guard(lock_);
            part.error = error;
            part.done = true;
            queued_.notify_all();
        });
    }
}

void SoundEncoder::encode(Part& part, const SoundSource& source) {
    for (int64_t at = part.from; at < part.to;) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (stop_) return;
        }
        const int count = static_cast<int>(std::min<int64_t>(part.codec->frame_size, part.to - at));
        check(av_frame_make_writable(part.frame.get()), "cannot write a sound frame");
        part.frame->nb_samples = count;
        part.frame->pts = at;
        source(at, static_cast<size_t>(count), reinterpret_cast<float*>(part.frame->data[0]));
        check(avcodec_send_frame(part.codec.get(), part.frame.get()), "cannot encode the sound");
        queue(part);
        at += count;
    }
    check(avcodec_send_frame(part.codec.get(), nullptr), "cannot encode the sound");
    queue(part);
}

void SoundEncoder::queue(Part& part) {
    AVPacket* packet = part.packet.get();
    for (;;) {
        const int result = avcodec_receive_packet(part.codec.get(), packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        check(result, "cannot encode the sound");
        if (packet->pts < part.keptFrom || packet->pts >= part.keptTo) {
            av_packet_unref(packet);
            continue;
        }
        PacketHandle kept(checkMade(av_packet_alloc(), "cannot encode the sound"));
        av_packet_move_ref(kept.get(), packet);
        std::unique_lock<std::mutex> guard(lock_);
        taken_.wait(guard, [&] { return part.packets.size() < kMostQueued || stop_; });
        part.packets.push_back(std::move(kept));
        queued_.notify_all();
    }
}

PacketHandle SoundEncoder::next(int64_t sample) {
    std::unique_lock<std::mutex> guard(lock_);
    while (reading_ < parts_.size()) {
        Part& part = *parts_[reading_];
        queued_.wait(guard, [&part] { return !part.packets.empty() || part.done; });
        if (!part.error.empty()) throw ExportError(part.error);
        if (part.packets.empty()) {
            ++reading_;
            continue;
        }
        if (part.packets.front()->pts > sample) return nullptr;
        PacketHandle packet = std::move(part.packets.front());
        part.packets.pop_front();
        taken_.notify_all();
        return packet;
    }
    return nullptr;
}

}  // namespace show
