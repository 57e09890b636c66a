#include "mp4_writer.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <thread>

#include "ffmpeg_call.h"
#include "sound_decoder.h"
#include "toolkit/escaped_text.h"

namespace show {

namespace {

constexpr AVRational kMilliseconds{1, 1000};
// Quality of the pictures, a constant quantiser: text stays crisp. Key frames get 3 less, the
// encoder's usual step between them and the frames after.
constexpr const char* kQuantiser = "22";
// A key frame at least this often, in seconds, besides those of new pictures: a player seeking
// into a long still picture decodes no more than this.
constexpr int kKeyFrameSeconds = 10;

// The header of the captions' style, in the form FFmpeg's mov_text encoder reads: white text at
// the bottom, centred.
constexpr const char* kCaptionStyle =
    "[Script Info]\r\nScriptType: v4.00+\r\nPlayResX: 384\r\nPlayResY: 288\r\n\r\n"
    "[V4+ Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, "
    "Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, "
    "Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\r\n"
    "Style: Default,Sans,16,&Hffffff,&Hffffff,&H0,&H0,0,0,0,0,100,100,0,0,1,1,0,2,10,10,10,0\r\n"
    "\r\n[Events]\r\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

// Adds a unit to the encoder's headers, which the container keeps.
void addToHeaders(AVCodecContext* codec, const std::vector<uint8_t>& unit) {
    const size_t size = static_cast<size_t>(codec->extradata_size) + unit.size();
    auto* headers = static_cast<uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!headers) throw ExportError("cannot open the H.264 encoder: out of memory");
    std::memcpy(headers, codec->extradata, static_cast<size_t>(codec->extradata_size));
    std::memcpy(headers + codec->extradata_size, unit.data(), unit.size());
    av_free(codec->extradata);
    codec->extradata = headers;
    codec->extradata_size = static_cast<int>(size);
}

}  // namespace

Mp4Writer::Mp4Writer(const std::string& path, const std::string& shownPath, int width, int height,
                     int framesPerSecond, const std::vector<Chapter>& chapters)
    : shownPath_(escaped(shownPath)),
      sound_(/* MP4 keeps the encoder's set-up in its header */ true) {
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()),
          "cannot make an MP4 file");
    format_.reset(format);
    packet_.reset(checkMade(av_packet_alloc(), "cannot make a packet"));
    openVideo(width, height, framesPerSecond);
    audioStream_ = checkMade(avformat_new_stream(format_.get(), nullptr), "cannot add the sound");
    sound_.describe(audioStream_->codecpar);
    audioStream_->time_base = {1, kExportSampleRate};
    openCaptions();
    addChapters(chapters);
    check(avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE), "cannot write " + shownPath_);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int result = avformat_write_header(format_.get(), &options);
    av_dict_free(&options);
    check(result, "cannot write the header of " + shownPath_);
}

void Mp4Writer::openVideo(int width, int height, int framesPerSecond) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) throw ExportError("this FFmpeg has no H.264 encoder (libx264)");
    videoStream_ = checkMade(avformat_new_stream(format_.get(), nullptr), "cannot add the video");
    video_.reset(checkMade(avcodec_alloc_context3(codec), "cannot make the video encoder"));
    video_->width = width;
    video_->height = height;
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    video_->time_base = {1, framesPerSecond};
    video_->framerate = {framesPerSecond, 1};
    video_->gop_size = kKeyFrameSeconds * framesPerSecond;
    video_->colorspace = AVCOL_SPC_BT709;
    video_->color_primaries = AVCOL_PRI_BT709;
    video_->color_trc = AVCOL_TRC_BT709;
    video_->color_range = AVCOL_RANGE_MPEG;
    // One thread: with no frame in the encoder's hands between calls, a repeated frame is written
    // in its place at once. The encoder sees key frames and the first frame after each only, and
    // each thread more would hold frames of its own (tens of megabytes at 1920x1080).
    video_->thread_count = 1;
    // No frames to reorder: each frame's picture is decodable as soon as it arrives.
    video_->max_b_frames = 0;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "tune", "stillimage", 0);
    av_dict_set(&options, "qp", kQuantiser, 0);
    // A frame forced to be a key frame is an IDR frame, where a decoder can start after a seek.
    av_dict_set(&options, "forced-idr", "1", 0);
    // No look-ahead and no scene cuts: the frame types are known (a key frame at each new picture,
    // no B-frames), and the frames it would hold cost 70 MB at 1920x1080. No sub-pixel motion
    // search: the only frames the encoder predicts repeat their picture, and its half-pixel copies
    // of each reference frame would cost 13 MB more. Timing by the frame rate, as the frames it
    // is not given (see RepeatedFrames) leave gaps in its timestamps; that also keeps it from
    // holding a frame back. A constant quantiser rather than a rate factor, and no weighted
    // prediction (the repeats need none): either makes the encoder keep a half-size copy of each
    // input frame to weigh its cost, 9 MB at 1920x1080. Quantiser 22 gives pictures at least as
    // sharp as rate factor 20 did, in a file of about the same size.
    av_dict_set(&options, "x264-params",
                "rc-lookahead=0:sync-lookahead=0:mbtree=0:scenecut=0:subme=0:weightp=0:force-cfr=1",
                0);
    const int result = avcodec_open2(video_.get(), codec, &options);
    av_dict_free(&options);
    check(result, "cannot open the H.264 encoder");
    repeats_ = RepeatedFrames::fromHeaders(
        video_->extradata, static_cast<size_t>(std::max(video_->extradata_size, 0)));
    if (repeats_) addToHeaders(video_.get(), repeats_->pictureSet());
    check(avcodec_parameters_from_context(videoStream_->codecpar, video_.get()),
          "video parameters");
    videoStream_->time_base = video_->time_base;
    videoStream_->avg_frame_rate = video_->framerate;

    picture_.reset(checkMade(av_frame_alloc(), "cannot make a video frame"));
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = width;
    picture_->height = height;
    check(av_frame_get_buffer(picture_.get(), 0), "cannot make a video frame");
    scaler_.reset(sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!scaler_) throw ExportError("cannot convert the pictures to yuv420p");
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scaler_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
}

// The caption encoder is opened for the track's description only: its samples are written here
// (see addCaption).
void Mp4Writer::openCaptions() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MOV_TEXT);
    if (!codec) throw ExportError("this FFmpeg has no mov_text caption encoder");
    captionStream_ =
        checkMade(avformat_new_stream(format_.get(), nullptr), "cannot add the captions");
    captions_.reset(checkMade(avcodec_alloc_context3(codec), "cannot make the caption encoder"));
    captions_->time_base = kMilliseconds;
    const size_t size = std::strlen(kCaptionStyle);
    captions_->subtitle_header = static_cast<uint8_t*>(av_mallocz(size + 1));
    if (!captions_->subtitle_header) throw ExportError("cannot make the caption encoder");
    std::memcpy(captions_->subtitle_header, kCaptionStyle, size);
    captions_->subtitle_header_size = static_cast<int>(size);
    check(avcodec_open2(captions_.get(), codec, nullptr), "cannot open the caption encoder");
    check(avcodec_parameters_from_context(captionStream_->codecpar, captions_.get()),
          "caption parameters");
    captionStream_->time_base = kMilliseconds;
    av_dict_set(&captionStream_->metadata, "language", "eng", 0);
}

// One chapter per slide, titled; the muxer writes them as a chapter track and a chapter list.
// The container owns the chapters and frees them with itself.
void Mp4Writer::addChapters(const std::vector<Chapter>& chapters) {
    if (chapters.empty()) return;
    format_->chapters = static_cast<AVChapter**>(av_calloc(chapters.size(), sizeof(AVChapter*)));
    if (!format_->chapters) throw ExportError("cannot add the chapters: out of memory");
    for (const Chapter& chapter : chapters) {
        auto* made = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!made) throw ExportError("cannot add the chapters: out of memory");
        made->id = static_cast<int64_t>(format_->nb_chapters);
        made->time_base = kMilliseconds;
        made->start = chapter.startMs;
        made->end = chapter.endMs;
        av_dict_set(&made->metadata, "title", chapter.title.c_str(), 0);
        format_->chapters[format_->nb_chapters++] = made;
    }
}

void Mp4Writer::encodeSoundInBackground(SoundSource source, int64_t samples) {
    const unsigned processors = std::thread::hardware_concurrency();
    sound_.start(std::move(source), samples, static_cast<int>(std::clamp(processors, 1u, 4u)));
}

void Mp4Writer::writeSoundUpTo(int64_t sample) {
    while (PacketHandle packet = sound_.next(sample)) {
        av_packet_rescale_ts(packet.get(), {1, kExportSampleRate}, audioStream_->time_base);
        write(packet.get(), audioStream_);
    }
}

void Mp4Writer::addFrame(const FramePixels& picture, bool changed) {
    writeSoundUpTo(av_rescale_q(frames_, video_->time_base, {1, kExportSampleRate}));
    const bool key = changed || frames_ == 0 || sinceKey_ + 1 >= video_->gop_size;
    sinceKey_ = key ? 0 : sinceKey_ + 1;
    if (key) {
        check(av_frame_make_writable(picture_.get()), "cannot write a video frame");
        const uint8_t* source[1] = {picture.pixels};
        const int pitch[1] = {picture.pitch};
        sws_scale(scaler_.get(), source, pitch, 0, video_->height, picture_->data,
                  picture_->linesize);
    }
    // The encoder's own frame after a key frame lets it refine the picture as it always does;
    // once it holds none, the frames after that, until the next key frame, are repeats.
    if (repeats_ && sinceKey_ >= 2 && encoderHolds_ == 0) {
        writeRepeat();
        return;
    }
    picture_->pts = frames_++;
    picture_->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    encodeVideo(picture_.get());
}

void Mp4Writer::writeRepeat() {
    const std::vector<uint8_t> frame = repeats_->frame(sinceKey_);
    check(av_new_packet(packet_.get(), static_cast<int>(frame.size())),
          "cannot make a video packet");
    std::memcpy(packet_->data, frame.data(), frame.size());
    packet_->pts = frames_;
    packet_->dts = frames_++;
    packet_->duration = 1;
    av_packet_rescale_ts(packet_.get(), video_->time_base, videoStream_->time_base);
    write(packet_.get(), videoStream_);
}

// A mov_text sample: the text's length in two bytes, big-endian, then the text as it is. Written
// here rather than by FFmpeg's encoder, which reads its input as ASS and would turn "\N" into a
// line break and drop text in braces as style overrides.
void Mp4Writer::addCaption(const CaptionCue& cue) {
    const size_t size = std::min(cue.text.size(), kLongestCaption);
    check(av_new_packet(packet_.get(), static_cast<int>(size + 2)), "cannot make a caption packet");
    packet_->data[0] = static_cast<uint8_t>(size >> 8);
    packet_->data[1] = static_cast<uint8_t>(size & 0xFF);
    std::memcpy(packet_->data + 2, cue.text.data(), size);
    packet_->pts = cue.startMs;
    packet_->dts = cue.startMs;
    packet_->duration = cue.endMs - cue.startMs;
    packet_->flags |= AV_PKT_FLAG_KEY;
    av_packet_rescale_ts(packet_.get(), kMilliseconds, captionStream_->time_base);
    write(packet_.get(), captionStream_);
}

void Mp4Writer::finish() {
    encodeVideo(nullptr);
    writeSoundUpTo(INT64_MAX);
    check(av_write_trailer(format_.get()), "cannot finish " + shownPath_);
    check(avio_closep(&format_->pb), "cannot close " + shownPath_);
}

void Mp4Writer::encodeVideo(AVFrame* frame) {
    check(avcodec_send_frame(video_.get(), frame), "cannot encode a picture");
    if (frame) ++encoderHolds_;
    for (;;) {
        const int result = avcodec_receive_packet(video_.get(), packet_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        check(result, "cannot encode a picture");
        --encoderHolds_;
        packet_->duration = 1;
        av_packet_rescale_ts(packet_.get(), video_->time_base, videoStream_->time_base);
        write(packet_.get(), videoStream_);
    }
}

void Mp4Writer::write(AVPacket* packet, AVStream* stream) {
    packet->stream_index = stream->index;
    const int result = av_interleaved_write_frame(format_.get(), packet);
    av_packet_unref(packet);
    check(result, "cannot write " + shownPath_);
}

}  // namespace show
