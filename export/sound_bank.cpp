#include "sound_bank.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <sys/stat.h>

namespace show {

namespace {

// FFmpeg's objects, released however decoding ends.
struct Decoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~Decoding() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool openDecoder(Decoding& d, const std::string& path, int& stream) {
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(d.format, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return false;
    d.codec = avcodec_alloc_context3(decoder);
    if (!d.codec) return false;
    if (avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar) < 0)
        return false;
    if (avcodec_open2(d.codec, decoder, nullptr) < 0) return false;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    return swr_alloc_set_opts2(&d.resampler, &mono, AV_SAMPLE_FMT_FLT, kExportSampleRate,
                               &d.codec->ch_layout, d.codec->sample_fmt, d.codec->sample_rate, 0,
                               nullptr) == 0 &&
           swr_init(d.resampler) == 0;
}

// Resamples one decoded frame (or, with none, what the resampler still holds) onto the end.
bool resample(Decoding& d, const AVFrame* frame, std::vector<float>& samples) {
    const int inCount = frame ? frame->nb_samples : 0;
    const int room = swr_get_out_samples(d.resampler, inCount);
    if (room < 0) return false;
    const size_t at = samples.size();
    samples.resize(at + static_cast<size_t>(room));
    auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
    const int made =
        swr_convert(d.resampler, &out, room,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inCount);
    if (made < 0) return false;
    samples.resize(at + static_cast<size_t>(made));
    return true;
}

bool receiveFrames(Decoding& d, std::vector<float>& samples) {
    for (;;) {
        const int result = avcodec_receive_frame(d.codec, d.frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        const bool ok = resample(d, d.frame, samples);
        av_frame_unref(d.frame);
        if (!ok) return false;
    }
}

}  // namespace

double DecodedSound::seconds() const {
    return static_cast<double>(samples.size()) / kExportSampleRate;
}

std::unique_ptr<DecodedSound> decodeSound(const std::string& path) {
    // As for the live player: only a regular file is opened (a named pipe would block).
    if (!isRegularFile(path)) return nullptr;
    Decoding d;
    int stream = -1;
    if (!d.packet || !d.frame || !openDecoder(d, path, stream)) return nullptr;
    auto sound = std::make_unique<DecodedSound>();
    while (av_read_frame(d.format, d.packet) >= 0) {
        // A damaged packet is skipped, as a player would, rather than losing the whole file.
        if (d.packet->stream_index == stream) avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
        if (!receiveFrames(d, sound->samples)) return nullptr;
    }
    avcodec_send_packet(d.codec, nullptr);
    if (!receiveFrames(d, sound->samples) || !resample(d, nullptr, sound->samples)) return nullptr;
    if (sound->samples.empty()) return nullptr;
    return sound;
}

const DecodedSound* SoundBank::find(const std::string& path) {
    auto it = sounds_.find(path);
    if (it == sounds_.end()) it = sounds_.emplace(path, decodeSound(path)).first;
    return it->second.get();
}

}  // namespace show
