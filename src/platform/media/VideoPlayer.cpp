#include "platform/media/VideoPlayer.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/QtPicture.h"

namespace pt {

REGISTER_COMPONENT(VideoPlayer);

namespace {

uint64_t ReadBig(ByteView bytes, size_t at, size_t count) {
  uint64_t value = 0;
  for (size_t index = 0; index < count; ++index) value = value << 8 | bytes[at + index];
  return value;
}

// The box of that type among those that fill [begin, end), as its content's range.
std::optional<std::pair<size_t, size_t>> FindBox(ByteView file, size_t begin, size_t end,
                                                 std::string_view type) {
  constexpr size_t HeaderSize = 8;
  size_t at = begin;
  while (at + HeaderSize <= end) {
    uint64_t size = ReadBig(file, at, 4);
    size_t header = HeaderSize;
    if (size == 1) {
      if (at + 16 > end) return std::nullopt;
      size = ReadBig(file, at + 8, 8);
      header = 16;
    } else if (size == 0) {
      size = end - at;
    }
    if (size < header || size > end - at) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&file[at + 4]), 4) == type)
      return std::pair{at + header, at + static_cast<size_t>(size)};
    at += static_cast<size_t>(size);
  }
  return std::nullopt;
}

// Whether the boxes fill the file to its last byte, as they do in every whole MP4 file and in no cut one.
bool BoxesFill(ByteView file) {
  size_t at = 0;
  while (at < file.size()) {
    if (file.size() - at < 8) return false;
    uint64_t size = ReadBig(file, at, 4);
    if (size == 1 && file.size() - at >= 16) size = ReadBig(file, at + 8, 8);
    if (size == 0) return true;
    if (size < 8 || size > file.size() - at) return false;
    at += static_cast<size_t>(size);
  }
  return !file.empty();
}

}  // namespace

std::optional<float> Mp4Duration(ByteView file) {
  if (!BoxesFill(file)) return std::nullopt;
  const auto movie = FindBox(file, 0, file.size(), "moov");
  if (!movie) return std::nullopt;
  const auto header = FindBox(file, movie->first, movie->second, "mvhd");
  if (!header) return std::nullopt;
  const auto [at, end] = *header;
  // Version 1 has 64-bit times and length; version 0 has 32-bit ones.
  if (at >= end) return std::nullopt;
  const bool wide = file[at] == 1;
  const size_t timeScaleAt = at + 4 + (wide ? 16 : 8);
  const size_t lengthSize = wide ? 8 : 4;
  if (timeScaleAt + 4 + lengthSize > end) return std::nullopt;
  const uint64_t timeScale = ReadBig(file, timeScaleAt, 4);
  const uint64_t length = ReadBig(file, timeScaleAt + 4, lengthSize);
  if (timeScale == 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(length) / static_cast<double>(timeScale));
}

struct VideoPlayer::Decoder {
  enum class Event { Prepared, Started, Ended, Failed };

  virtual ~Decoder() = default;
  virtual void Open(const std::filesystem::path& file) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Goes on from where Stop left it.
  virtual void Resume() = 0;
  virtual bool isPlaying() const = 0;
  virtual float duration() const = 0;
  // Moves on by a frame's time, filling `events` and, where a new one is ready, `picture`.
  virtual void Advance(float seconds) = 0;

  std::vector<Event> events;
  std::string error;
  std::optional<Picture> picture;
};

namespace {

// Debian's Qt 6.4 comes with two decoding back ends. The GStreamer one needs plug-in packages of its own for
// each format; the FFmpeg one decodes H.264 with the libraries it is built on, so it is the one asked for.
void ChooseBackEnd() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

class QtDecoder : public VideoPlayer::Decoder {
 public:
  QtDecoder() {
    ChooseBackEnd();
    player = std::make_unique<QMediaPlayer>();
    sink = std::make_unique<QVideoSink>();
    player->setVideoSink(sink.get());
    // The pictures may come from the decoder's own thread.
    QObject::connect(
        sink.get(), &QVideoSink::videoFrameChanged, sink.get(),
        [this](const QVideoFrame& frame) {
          // A paused player may hand over an empty picture, which would blank the screen.
          if (!frame.isValid() || !playing) return;
          Picture next = ToPicture(frame.toImage());
          const std::scoped_lock lock(mutex);
          latest = std::move(next);
        },
        Qt::DirectConnection);
    QObject::connect(player.get(), &QMediaPlayer::mediaStatusChanged, player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::LoadedMedia && !prepared) {
                         prepared = true;
                         events.push_back(Event::Prepared);
                       } else if (status == QMediaPlayer::EndOfMedia) {
                         playing = false;
                         events.push_back(Event::Ended);
                       } else if (status == QMediaPlayer::InvalidMedia) {
                         Fail("the file is not a clip that can be played");
                       }
                     });
    QObject::connect(player.get(), &QMediaPlayer::errorOccurred, player.get(),
                     [this](QMediaPlayer::Error, const QString& message) { Fail(message.toStdString()); });
  }

  ~QtDecoder() override {
    QObject::disconnect(sink.get(), nullptr, nullptr, nullptr);
    player->stop();
    player->setVideoSink(nullptr);
    // A picture may still be on its way in from the decoder's thread.
    const std::scoped_lock lock(mutex);
  }

  void Open(const std::filesystem::path& file) override {
    prepared = false;
    player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  }

  void Play() override {
    playing = true;
    awaitingPicture = true;
    player->play();
  }

  void Stop() override {
    playing = false;
    player->pause();
  }

  void Resume() override {
    playing = true;
    player->play();
  }

  bool isPlaying() const override { return playing; }
  float duration() const override { return static_cast<float>(player->duration()) / 1000; }

  void Advance(float) override {
    const std::scoped_lock lock(mutex);
    if (!latest) return;
    picture = std::exchange(latest, std::nullopt);
    if (std::exchange(awaitingPicture, false)) events.push_back(Event::Started);
  }

 private:
  void Fail(std::string message) {
    playing = false;
    error = std::move(message);
    events.push_back(Event::Failed);
  }

  std::unique_ptr<QMediaPlayer> player;
  std::unique_ptr<QVideoSink> sink;
  std::mutex mutex;
  std::optional<Picture> latest;
  bool prepared = false;
  std::atomic<bool> playing = false;
  bool awaitingPicture = false;
};

class ClockDecoder : public VideoPlayer::Decoder {
 public:
  void Open(const std::filesystem::path& file) override {
    const std::optional<Bytes> bytes = Files::Read(file);
    length = bytes ? Mp4Duration(*bytes) : std::nullopt;
    if (!length) {
      error = bytes ? "the file is not a clip that can be played" : "there is no such file";
      events.push_back(Event::Failed);
      return;
    }
    events.push_back(Event::Prepared);
  }

  void Play() override {
    if (!length) return;
    playing = true;
    position = 0;
    awaitingPicture = true;
  }

  void Stop() override { playing = false; }
  void Resume() override { playing = length.has_value(); }
  bool isPlaying() const override { return playing; }
  float duration() const override { return length.value_or(0); }

  void Advance(float seconds) override {
    if (!playing) return;
    if (std::exchange(awaitingPicture, false)) return events.push_back(Event::Started);
    position += seconds;
    if (position < *length) return;
    playing = false;
    events.push_back(Event::Ended);
  }

 private:
  std::optional<float> length;
  float position = 0;
  bool playing = false;
  bool awaitingPicture = false;
};

}  // namespace

VideoPlayer::VideoPlayer() {
  if (Runtime::options().window) {
    decoder = std::make_unique<QtDecoder>();
  } else {
    decoder = std::make_unique<ClockDecoder>();
  }
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const std::filesystem::path& file) { decoder->Open(file); }
void VideoPlayer::Play() { decoder->Play(); }
void VideoPlayer::Stop() {
  resumeOnReturn = false;
  decoder->Stop();
}
bool VideoPlayer::isPlaying() const { return decoder->isPlaying(); }
float VideoPlayer::duration() const { return decoder->duration(); }

void VideoPlayer::OnPause(bool paused) {
  if (paused && decoder->isPlaying()) {
    decoder->Stop();
    resumeOnReturn = true;
  } else if (!paused && std::exchange(resumeOnReturn, false)) {
    decoder->Resume();
  }
}

void VideoPlayer::OnUpdate() {
  // Time that passed without frames, as in the background, is not part of the clip.
  constexpr float LongestStep = 0.25F;
  decoder->Advance(std::min(Time::UnscaledDelta(), LongestStep));
  if (decoder->picture) {
    if (const Ref<Image> screen = GetComponent<Image>()) screen->SetPicture(std::move(*decoder->picture));
    decoder->picture.reset();
  }
  // Each hook may open, play or stop again, which adds events of its own for the next frame.
  for (const Decoder::Event event : std::exchange(decoder->events, {})) {
    switch (event) {
      case Decoder::Event::Prepared: onPrepared(); break;
      case Decoder::Event::Started: onStarted(); break;
      case Decoder::Event::Ended: onEnded(); break;
      case Decoder::Event::Failed:
        Log::Warning("A video cannot be played: " + decoder->error);
        onError(decoder->error);
        break;
    }
  }
}

}  // namespace pt
