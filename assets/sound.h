#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace assets {

inline constexpr int kSampleRate = 22050;

// The logo jingle: a lead, a bell and a bass with envelopes, plus a little percussion.
std::vector<qint16> Jingle();
std::vector<qint16> Silence(double seconds);

// 16-bit mono PCM in a RIFF/WAVE container.
QByteArray WavFile(const std::vector<qint16>& samples, int sample_rate = kSampleRate);
bool WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace assets
