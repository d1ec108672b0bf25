/*
 * Synthesises a short tune as 16-bit mono samples and packs samples into a WAV file. Jingle turns
 * note lists into sound through AddVoice, which adds each voice to one shared buffer of doubles,
 * then limits the sum and converts it to integers. Jingle and Silence produce samples at
 * kSampleRate, so that rate must be given to WavFile for correct pitch and length. WavFile only
 * builds the bytes, and WriteFile puts them on disk.
 */
#include "assets/sound.h"

#include "assets/paint.h"

#include <QFile>
#include <QtEndian>
#include <QtMath>

#include <algorithm>

namespace assets {
namespace {

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and 72 about 523 Hz.
double Midi(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The length covers the time until release begins, so a note sounds for length plus the voice's
// release.
struct NoteEvent {
  double start;  // seconds
  double length;
  int midi;
};

// Attack-decay-sustain-release, in seconds.
double Envelope(double t, double length, double attack, double decay, double sustain,
                double release) {
  if (t < 0) {
    return 0;
  }
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    // Falls in a straight line from 1 to sustain. With attack 0.01, decay 0.08 and sustain 0.6,
    // the level at t = 0.05 is 1 - 0.4 * 0.5 = 0.8.
    level = 1 - (1 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  if (t > length) {
    level *= std::max(0.0, 1 - (t - length) / release);
  }
  return level;
}

// Adds to out without clearing it, so voices and overlapping notes simply sum. Notes running past
// the end of the buffer are cut there. The wave function receives its phase in cycles, not
// radians, along with the time since the note began.
void AddVoice(std::vector<double>& out, const std::vector<NoteEvent>& notes, double gain,
              double (*wave)(double phase, double t), double attack, double decay, double sustain,
              double release) {
  for (const NoteEvent& n : notes) {
    const int from = static_cast<int>(n.start * kSampleRate);
    const int to = std::min<int>(out.size(), from + (n.length + release) * kSampleRate);
    const double f = Midi(n.midi);
    for (int i = from; i < to; ++i) {
      const double t = (i - from) / double(kSampleRate);
      out[i] += gain * Envelope(t, n.length, attack, decay, sustain, release) * wave(f * t, t);
    }
  }
}

// A soft square made of odd harmonics, with a light vibrato: a toy-keyboard lead.
double Lead(double phase, double t) {
  // The vibrato grows over the first quarter second, so short notes stay nearly steady.
  const double vib = 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 4);
  const double ph = phase * (1 + vib);
  double s = 0;
  for (int k = 1; k <= 9; k += 2) {
    s += std::sin(2 * M_PI * k * ph) / k;
  }
  return s * 0.8;
}

// A bell: a sine with an inharmonic partial that dies away faster.
double Bell(double phase, double t) {
  return std::sin(2 * M_PI * phase) + 0.5 * std::sin(2 * M_PI * phase * 2.76) * std::exp(-t * 6) +
         0.25 * std::sin(2 * M_PI * phase * 5.4) * std::exp(-t * 12);
}

// Goes from 1 at the start of a cycle to -1 halfway and back. The unnamed time parameter is there
// to match the signature AddVoice expects.
double Triangle(double phase, double) {
  const double x = phase - std::floor(phase);
  return 4 * std::abs(x - 0.5) - 1;
}

}  // namespace

std::vector<qint16> Jingle() {
  const double total = 3.0;
  std::vector<double> mix(static_cast<size_t>(total * kSampleRate), 0.0);
  const double b = 0.15;  // one eighth note
  // A rising C major run, a cheeky turn, then a bright held chord.
  const std::vector<NoteEvent> lead = {
      {0 * b, b * 0.9, 72}, {1 * b, b * 0.9, 76},  {2 * b, b * 0.9, 79}, {3 * b, b * 0.9, 84},
      {4 * b, b * 0.9, 83}, {5 * b, b * 0.9, 84},  {6 * b, b * 1.8, 88}, {8 * b, b * 0.9, 86},
      {9 * b, b * 0.9, 84}, {10 * b, b * 0.9, 86}, {11 * b, 6 * b, 88},
  };
  const std::vector<NoteEvent> bells = {
      {6 * b, 2 * b, 91},
      {11 * b, 5 * b, 96},
      {11 * b, 5 * b, 91},
      {11.5 * b, 5 * b, 88},
  };
  const std::vector<NoteEvent> bass = {
      {0 * b, 2 * b, 48}, {2 * b, 2 * b, 55}, {4 * b, 2 * b, 53},
      {6 * b, 2 * b, 55}, {8 * b, 3 * b, 50}, {11 * b, 6 * b, 48},
  };
  AddVoice(mix, lead, 0.32, Lead, 0.01, 0.08, 0.6, 0.12);
  AddVoice(mix, bells, 0.22, Bell, 0.002, 0.4, 0.3, 0.6);
  AddVoice(mix, bass, 0.35, Triangle, 0.01, 0.1, 0.8, 0.1);
  // Percussion: short noise ticks on the beats, a bigger crash on the last chord.
  Rng rng(2024);
  for (int beat = 0; beat < 12; ++beat) {
    const bool crash = beat == 11;
    const int from = static_cast<int>(beat * b * kSampleRate);
    const int len = static_cast<int>((crash ? 0.6 : 0.05) * kSampleRate);
    for (int i = 0; i < len && from + i < int(mix.size()); ++i) {
      const double t = i / double(kSampleRate);
      // The decay rates suit the lengths: a tick has dropped to about 5% and the crash to about 3%
      // when it is cut, so neither ends with an audible step.
      mix[from + i] += (crash ? 0.12 : 0.08) * std::exp(-t * (crash ? 6 : 60)) * rng.Real(-1, 1);
    }
  }
  std::vector<qint16> out(mix.size());
  // The last bell would ring until 1.725 + 0.75 + 0.6 = 3.075 s, past the buffer's end. Fading the
  // final quarter second hides that cut.
  const double fade_from = total - 0.25;
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = i / double(kSampleRate);
    const double fade = t > fade_from ? (total - t) / 0.25 : 1.0;
    // Soft clip keeps the peaks round.
    const double v = std::tanh(mix[i] * fade * 1.2) * 0.85;
    out[i] = static_cast<qint16>(std::lround(v * 32767));
  }
  return out;
}

// The duration must not be negative, and a fraction of a sample is dropped.
std::vector<qint16> Silence(double seconds) {
  return std::vector<qint16>(static_cast<size_t>(seconds * kSampleRate), 0);
}

// Writes a 44-byte header followed by the samples, all little-endian as WAV requires whatever the
// host's byte order. An empty vector gives just the header. Sizes are 32-bit fields, so the data
// must stay below 4 GB.
QByteArray WavFile(const std::vector<qint16>& samples, int sample_rate) {
  const quint32 data_bytes = static_cast<quint32>(samples.size() * 2);
  QByteArray out;
  out.reserve(44 + data_bytes);
  auto u32 = [&out](quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
  };
  auto u16 = [&out](quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
  };
  out.append("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes of tag and length, hence 36 rather than 44.
  u32(36 + data_bytes);
  out.append("WAVE", 4);
  out.append("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(sample_rate);
  // Bytes per second: one channel of two bytes per sample. This and the two fields after it must
  // change together if the format does.
  u32(sample_rate * 2);
  u16(2);
  u16(16);
  out.append("data", 4);
  u32(data_bytes);
  for (qint16 s : samples) {
    u16(static_cast<quint16>(s));
  }
  return out;
}

// Replaces an existing file and returns false if it can't be opened or if fewer bytes than
// requested were accepted. QFile doesn't create missing folders, so the directory must exist.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace assets
