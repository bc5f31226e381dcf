#include "core/text.h"

#include <gtest/gtest.h>

#include <set>

#include "core/bitmap_font.h"
#include "core/logo.h"
#include "core/render.h"

namespace assets {
namespace {

const Face kFaces[] = {Face::Small,      Face::Note,   Face::Label,      Face::Body,
                       Face::BodyBold,   Face::Sans,   Face::SansLarge,  Face::Serif,
                       Face::Heading,    Face::Italic, Face::SerifLarge, Face::Title,
                       Face::TitleItalic};

TEST(BitmapFont, EveryFaceHasThePolishLettersWithTheirMarks) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"a", "ą"}, {"c", "ć"}, {"e", "ę"}, {"l", "ł"}, {"n", "ń"}, {"o", "ó"},
      {"s", "ś"}, {"z", "ź"}, {"z", "ż"}, {"A", "Ą"}, {"C", "Ć"}, {"E", "Ę"},
      {"L", "Ł"}, {"N", "Ń"}, {"O", "Ó"}, {"S", "Ś"}, {"Z", "Ź"}, {"Z", "Ż"}};
  for (Face face : kFaces) {
    const BitmapFont& font = FontOf(face);
    for (const auto& [plain, marked] : pairs) {
      EXPECT_TRUE(font.Has(Utf32(marked)[0])) << FaceFile(face) << " " << marked;
      EXPECT_NE(SetText(plain, face).ink, SetText(marked, face).ink)
          << FaceFile(face) << " " << marked;
    }
    EXPECT_NE(SetText("ź", face).ink, SetText("ż", face).ink) << FaceFile(face);
  }
}

TEST(BitmapFont, TextIsLaidOutByTheGlyphsAdvances) {
  for (Face face : kFaces) {
    EXPECT_GT(TextWidth("Graj", face), 10) << FaceFile(face);
    EXPECT_EQ(TextWidth("GrajGraj", face), 2 * TextWidth("Graj", face)) << FaceFile(face);
    const TextMask mask = SetText("Wyjście", face);
    EXPECT_EQ(mask.height, FontOf(face).ascent + FontOf(face).descent);
  }
  EXPECT_LT(FontOf(Face::Small).ascent, FontOf(Face::Title).ascent);
}

TEST(BitmapFont, ReadPcfRefusesWhatIsNoFont) {
  BitmapFont font;
  std::string error;
  EXPECT_FALSE(ReadPcf({1, 2, 3, 4, 5, 6, 7, 8}, &font, &error));
  EXPECT_FALSE(error.empty());
  // A PCF header with no tables.
  EXPECT_FALSE(ReadPcf({1, 'f', 'c', 'p', 0, 0, 0, 0}, &font, &error));
}

TEST(BitmapFont, Utf8RoundTrip) {
  const std::string text = "Zażółć gęślą jaźń „ok” – ŁĄKA";
  std::string back;
  for (char32_t c : Utf32(text)) back += Utf8(c);
  EXPECT_EQ(back, text);
  EXPECT_EQ(Utf32("ą").size(), 1u);
}

// A label's pixels: letters in the fill, a ring in the outline, a shadow below right.
TEST(TextLabel, StampedLabelsHaveExactlyTheirColoursAndTheCheckFindsAnyOther) {
  Image image{120, 40, std::vector<uint8_t>(120 * 40, 70)};
  const TextLabel label{"Łup!", Face::Sans, 10, 8, 104, 2, 0};
  StampText(image, {label});
  std::set<uint8_t> colours(image.pixels.begin(), image.pixels.end());
  EXPECT_EQ(colours, (std::set<uint8_t>{0, 2, 70, 104}));
  EXPECT_EQ(TextMismatches(image, {label}), "");
  // One letter pixel blurred towards the background is found.
  for (const TextPixel& p : LabelPixels(label)) {
    if (p.colour != 104) continue;
    image.at(p.x, p.y) = 90;
    break;
  }
  EXPECT_NE(TextMismatches(image, {label}).find("1 of its"), std::string::npos);
  // A label that lies wholly outside the picture is no label of it.
  EXPECT_NE(TextMismatches(image, {{"x", Face::Small, 500, 500, 4}}).find("outside"),
            std::string::npos);
}

TEST(TextLabel, CentringAndCuttingMoveTheLabel) {
  const TextLabel centred = Centred({"Graj", Face::Title, 320, 10, 255});
  EXPECT_EQ(centred.x, 320 - TextWidth("Graj", Face::Title) / 2);
  const std::vector<TextLabel> cut =
      Cut({{"a", Face::Small, 100, 100, 4}, {"b", Face::Small, 400, 100, 4}}, 90, 90, 50, 50);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].x, 10);
  EXPECT_EQ(cut[0].y, 10);
}

TEST(Logo, DoubledLetteringUsesOnlyItsStyleColours) {
  const LogoStyle style{.face = Face::Heading,
                        .bands = {104, 112},
                        .highlight = 101,
                        .outline = 61,
                        .outline_width = 2,
                        .shadow = 2,
                        .shadow_offset = 2};
  const Image logo = Logo("Ab", style);
  const TextMask plain = SetText("Ab", Face::Heading);
  EXPECT_GT(logo.width, 2 * plain.width);
  std::set<uint8_t> colours(logo.pixels.begin(), logo.pixels.end());
  EXPECT_EQ(colours, (std::set<uint8_t>{2, 61, 101, 104, 112, kTransparent}));
}

}  // namespace
}  // namespace assets
