// Checks the files drawassets writes: sizes, formats, and that none came out blank.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <cctype>
#include <cstring>
#include <ostream>
#include <set>
#include <string>

namespace {

// One picture and what it must look like. `shipped` picks the root folder in PathOf and turns on
// the check of the BMP header.
struct Expected {
  const char* name;
  int width;
  int height;
  bool shipped;  // game folder (BMP/WAV) rather than layout folder (PNG)
};

// clang-format off
const Expected kPictures[] = {
  {"EVE00.BMP", 160, 120, true}, {"EVE01.BMP", 160, 120, true}, {"EVE02.BMP", 160, 120, true},
  {"EVE03.BMP", 160, 120, true}, {"EVE04.BMP", 160, 120, true}, {"EVE05.BMP", 160, 120, true},
  {"EVE06.BMP", 160, 120, true}, {"EVE07.BMP", 160, 120, true}, {"EVE08.BMP", 160, 120, true},
  {"EVE09.BMP", 160, 120, true}, {"EVE10.BMP", 160, 120, true}, {"EVE11.BMP", 160, 120, true},
  {"EVE12.BMP", 160, 120, true}, {"EVE13.BMP", 160, 120, true}, {"EVE14.BMP", 160, 120, true},
  {"EVE15.BMP", 160, 120, true}, {"EVE16.BMP", 160, 120, true}, {"EVE17.BMP", 160, 120, true},
  {"EVE18.BMP", 160, 120, true}, {"EVE19.BMP", 160, 120, true}, {"EVE20.BMP", 160, 120, true},
  {"EVE21.BMP", 160, 120, true}, {"EVE22.BMP", 160, 120, true}, {"EVE23.BMP", 160, 120, true},
  {"EVE24.BMP", 160, 120, true}, {"EVE25.BMP", 160, 120, true},
  {"end0.bmp", 200, 88, true}, {"end1.bmp", 200, 88, true}, {"end2.bmp", 200, 88, true},
  {"end3.bmp", 200, 88, true}, {"end4.bmp", 200, 88, true},
  {"Demoform/Image2.png", 37, 37, false}, {"Demoform/Image3.png", 43, 37, false},
  {"Demoform/Image4.png", 42, 89, false}, {"Demoform/Image5.png", 58, 88, false},
  {"ppdemo1/Picture.png", 118, 240, false},
  {"ppdemo1/Image1_0.png", 37, 240, false}, {"ppdemo1/Image1_1.png", 37, 240, false},
  {"ppdemo1/Image1_2.png", 37, 240, false}, {"ppdemo1/Image1_3.png", 34, 30, false},
  {"ppdemo2/Image2_0.png", 135, 138, false}, {"ppdemo2/Image2_1.png", 135, 138, false},
  {"ppdemo2/Image2_2.png", 135, 138, false}, {"ppdemo2/Image2_3.png", 135, 138, false},
  {"ppdemo2/Image2_4.png", 135, 138, false},
  {"ppdemo4/Picture.png", 320, 240, false},
  {"Form4/Image1_0.png", 32, 32, false}, {"Form4/Image1_1.png", 32, 32, false},
  {"Form4/Image1_2.png", 32, 32, false}, {"Form4/Image1_3.png", 32, 32, false},
  {"Form2/Image2_0.png", 120, 80, false}, {"Form2/Image2_1.png", 120, 80, false},
  {"Form2/Image2_2.png", 120, 80, false}, {"Form2/Image2_3.png", 120, 80, false},
  {"Form2/Image2_4.png", 120, 80, false},
  {"ending1/Image1.png", 120, 300, false},
  {"Form5/Picture.png", 200, 88, false},
  {"icons/poteperia-16.png", 16, 16, false}, {"icons/poteperia-32.png", 32, 32, false},
  {"icons/poteperia-48.png", 48, 48, false}, {"icons/poteperia-256.png", 256, 256, false},
  {"icons/ppAlbum-16.png", 16, 16, false}, {"icons/ppAlbum-32.png", 32, 32, false},
  {"icons/ppAlbum-48.png", 48, 48, false}, {"icons/ppAlbum-256.png", 256, 256, false},
};
// clang-format on

void PrintTo(const Expected& e, std::ostream* os) {
  *os << e.name;
}

QString PathOf(const Expected& e) {
  return QString::fromLatin1(e.shipped ? POTEPERIA_GAME_DIR : POTEPERIA_LAYOUT_DIR) + '/' +
         QString::fromLatin1(e.name);
}

// An unreadable file gives an empty array, which the size checks of the callers then turn into a
// test failure.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the distinct pixel values. Alpha is part of the value, so the same colour at two
// opacities counts twice.
std::set<QRgb> Colours(const QImage& img) {
  std::set<QRgb> seen;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      seen.insert(img.pixel(x, y));
    }
  }
  return seen;
}

class PictureTest : public ::testing::TestWithParam<Expected> {};

TEST_P(PictureTest, HasItsSizeFormatAndContent) {
  const Expected& e = GetParam();
  const QString path = PathOf(e);
  const QImage img(path);
  // Stops the test here, because a null image has no pixels to measure.
  ASSERT_FALSE(img.isNull()) << "missing or unreadable: " << path.toStdString();
  EXPECT_EQ(img.width(), e.width);
  EXPECT_EQ(img.height(), e.height);

  if (e.shipped) {
    const QByteArray bytes = ReadAll(path);
    // The bit count sits in bytes 28 and 29, so 30 bytes are the least that can be read without
    // running past the end.
    ASSERT_GE(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    const quint16 bits = qFromLittleEndian<quint16>(bytes.constData() + 28);
    EXPECT_EQ(bits, 24) << "BMP bit count";
  }

  const std::set<QRgb> colours = Colours(img);
  if (std::strcmp(e.name, "Form5/Picture.png") == 0) {
    // This picture is meant to be one flat colour, so the blankness test below would reject it.
    // The assertion also makes sure that begin() has an element to point to.
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(QColor::fromRgba(*colours.begin()), QColor(255, 146, 85));
  } else {
    // Drawn pictures have shading and anti-aliasing: a blank or flat one has only a few colours.
    const size_t wanted = std::min<size_t>(200, size_t(e.width) * e.height / 8);
    // The bar is one colour for every eight pixels, capped at 200: a 16 x 16 icon needs 32 and a
    // 32 x 32 one 128, while a 160 x 120 picture would come to 2400 and needs 200.
    EXPECT_GE(colours.size(), wanted) << "looks blank";
  }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "Demoform/Image2.png" becomes "Demoform_Image2_png". The results must
                           // stay distinct, or the suite cannot be registered.
                           std::string n = info.param.name;
                           for (char& c : n) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return n;
                         });

TEST(LevelIcons, NoseDripGrowsWithLevel) {
  // Count the cyan drip's pixels: none at level 0, then strictly more at each level.
  int previous = -1;
  for (int level = 0; level < 4; ++level) {
    const QImage img(QString::fromLatin1(POTEPERIA_LAYOUT_DIR "/Form4/Image1_%1.png").arg(level));
    ASSERT_FALSE(img.isNull());
    int cyan = 0;
    int lowest = -1;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // Takes nearly opaque pixels that are strong in blue and green and weak in red; the alpha
        // bound leaves out faint edge pixels.
        if (c.alpha() > 200 && c.blue() > 170 && c.green() > 170 && c.red() < 140) {
          ++cyan;
          // Rows are scanned from the top, so the last match leaves the lowest row of the drip.
          lowest = y;
        }
      }
    }
    if (level == 0) {
      EXPECT_EQ(cyan, 0);
    } else {
      // Level 0 has set `previous` to 0, so level 1 needs at least one such pixel and each later
      // level more than the one before.
      EXPECT_GT(cyan, previous) << "level " << level;
    }
    if (level == 3) {
      // The face circle ends near y = 27.5; the drip must hang below it.
      EXPECT_GT(lowest, 27);
    }
    previous = cyan;
  }
}

// What ParseWav takes from a file: four fields of the "fmt " chunk and the raw bytes of the "data"
// chunk.
struct Wav {
  quint16 format = 0;
  quint16 channels = 0;
  quint32 rate = 0;
  quint16 bits = 0;
  QByteArray data;
};

// Walks the RIFF chunks; returns false on anything malformed.
bool ParseWav(const QByteArray& bytes, Wav* out) {
  // The first 12 bytes are "RIFF", a four-byte size and "WAVE"; the chunks start right after them.
  if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
    return false;
  }
  qsizetype pos = 12;
  bool have_fmt = false;
  bool have_data = false;
  while (pos + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(pos, 4);
    const quint32 len = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
    // Tested before the body is touched, so a length that runs past the end of the file is refused
    // instead of read.
    if (pos + 8 + qsizetype(len) > bytes.size()) {
      return false;
    }
    const char* body = bytes.constData() + pos + 8;
    // The bit depth lies at offset 14 and takes two bytes, hence the minimum of 16. A shorter
    // chunk is passed over, and the parse fails in the end for want of a format.
    if (id == "fmt " && len >= 16) {
      out->format = qFromLittleEndian<quint16>(body);
      out->channels = qFromLittleEndian<quint16>(body + 2);
      out->rate = qFromLittleEndian<quint32>(body + 4);
      out->bits = qFromLittleEndian<quint16>(body + 14);
      have_fmt = true;
    } else if (id == "data") {
      out->data = QByteArray(body, len);
      have_data = true;
    }
    // Chunks start on even offsets, so an odd length is followed by a padding byte: a body of 5
    // bytes moves the position by 8 + 5 + 1 = 14.
    pos += 8 + len + (len & 1);
  }
  // Chunks of other kinds are skipped, but both of these must have turned up, in whichever order.
  return have_fmt && have_data;
}

// A sound file with the range its length must fall in, in seconds, and whether it must be silent
// throughout.
struct WavCase {
  const char* name;
  double min_seconds;
  double max_seconds;
  bool silent;
};

void PrintTo(const WavCase& w, std::ostream* os) {
  *os << w.name;
}

class WavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavTest, IsPcmOfTheRightLength) {
  const WavCase& w = GetParam();
  Wav wav;
  ASSERT_TRUE(ParseWav(ReadAll(QString::fromLatin1(POTEPERIA_GAME_DIR) + '/' + w.name), &wav));
  EXPECT_EQ(wav.format, 1) << "PCM";
  EXPECT_EQ(wav.bits, 16);
  EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
  EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100);
  const int frame_bytes = wav.channels * 2;
  // The rate is a divisor in the next step, and the expectations above do not stop the test.
  ASSERT_GT(wav.rate, 0u);
  // For example, 132300 bytes of 16-bit mono at 22050 Hz are 132300 / 2 / 22050 = 3 seconds.
  const double seconds = double(wav.data.size()) / frame_bytes / wav.rate;
  EXPECT_GE(seconds, w.min_seconds);
  EXPECT_LE(seconds, w.max_seconds);
  int peak = 0;
  for (qsizetype i = 0; i + 1 < wav.data.size(); i += 2) {
    // Widening to int before taking the absolute value lets the lowest sample, -32768, become
    // 32768.
    peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.data.constData() + i))));
  }
  if (w.silent) {
    EXPECT_EQ(peak, 0);
  } else {
    // The loudest sample must pass about a quarter of full scale, which is 32767.
    EXPECT_GT(peak, 8000) << "too quiet to be a jingle";
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, WavTest,
                         ::testing::Values(WavCase{"PLDEMO.WAV", 2.0, 4.0, false},
                                           WavCase{"Dummy.wav", 0.09, 0.11, true}),
                         [](const ::testing::TestParamInfo<WavCase>& info) {
                           // The names depend only on `silent`, so they stay distinct just as long
                           // as there is one silent and one audible case.
                           return std::string(info.param.silent ? "Dummy" : "Jingle");
                         });

TEST(ContactSheet, ShowsTheWholeSet) {
  const QImage sheet(QString::fromLatin1(POTEPERIA_CONTACT_SHEET));
  ASSERT_FALSE(sheet.isNull());
  // Every event at 2x plus 1x side by side needs well over a thousand pixels each way.
  EXPECT_GE(sheet.width(), 1000);
  // Sizes are all that is compared here; the pictures on the sheet are not looked at.
  EXPECT_GE(sheet.height(), 1000);
}

}  // namespace
