#include "core/bitmap_font.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace assets {

namespace {

// PCF table types.
constexpr uint32_t kAccelerators = 1u << 1, kMetrics = 1u << 2, kBitmaps = 1u << 3,
                   kEncodings = 1u << 5, kBdfAccelerators = 1u << 8;
constexpr uint32_t kCompressedMetrics = 0x100, kByteMsb = 1u << 2, kBitMsb = 1u << 3;

class Reader {
 public:
  Reader(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}
  void BigEndian(bool big) { big_ = big; }
  bool Ok(size_t n) const { return at_ + n <= bytes_.size(); }
  uint32_t U32() {
    if (!Ok(4)) return fail_ = true, 0;
    const uint8_t* p = &bytes_[at_];
    at_ += 4;
    return big_ ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
  }
  uint16_t U16() {
    if (!Ok(2)) return fail_ = true, 0;
    const uint8_t* p = &bytes_[at_];
    at_ += 2;
    return static_cast<uint16_t>(big_ ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
  }
  uint8_t U8() {
    if (!Ok(1)) return fail_ = true, 0;
    return bytes_[at_++];
  }
  size_t at() const { return at_; }
  bool failed() const { return fail_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  bool big_ = false;
  bool fail_ = false;
};

struct Table {
  uint32_t format = 0, size = 0, offset = 0;
  bool present = false;
};

struct Metric {
  int left, right, advance, ascent, descent;
};

std::vector<uint8_t> Gunzip(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2 || bytes[0] != 0x1F || bytes[1] != 0x8B) return bytes;
  std::vector<uint8_t> out;
  z_stream z{};
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  std::array<uint8_t, 65536> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = chunk.data();
    z.avail_out = chunk.size();
    status = inflate(&z, Z_NO_FLUSH);
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

}  // namespace

bool ReadPcf(const std::vector<uint8_t>& compressed, BitmapFont* font, std::string* error) {
  const std::vector<uint8_t> bytes = Gunzip(compressed);
  if (bytes.size() < 8 || bytes[0] != 1 || bytes[1] != 'f' || bytes[2] != 'c' || bytes[3] != 'p') {
    *error = "not a PCF font";
    return false;
  }
  Reader toc(bytes, 4);
  const uint32_t count = toc.U32();
  std::array<Table, 9> tables{};
  for (uint32_t i = 0; i < count && !toc.failed(); ++i) {
    const uint32_t type = toc.U32();
    Table t{toc.U32(), toc.U32(), toc.U32(), true};
    for (int bit = 0; bit < 9; ++bit)
      if (type == 1u << bit) tables[bit] = t;
  }
  auto table = [&](uint32_t type) {
    int bit = 0;
    while ((1u << bit) != type) ++bit;
    return tables[bit];
  };
  const Table metrics = table(kMetrics), bitmaps = table(kBitmaps), encodings = table(kEncodings);
  Table accel = table(kBdfAccelerators);
  if (!accel.present) accel = table(kAccelerators);
  if (!metrics.present || !bitmaps.present || !encodings.present || !accel.present) {
    *error = "a PCF table is missing";
    return false;
  }
  // Metrics of every glyph.
  Reader m(bytes, metrics.offset);
  const uint32_t mformat = m.U32();
  m.BigEndian(mformat & kByteMsb);
  std::vector<Metric> metric;
  if (mformat & kCompressedMetrics) {
    const int n = m.U16();
    for (int i = 0; i < n; ++i) {
      Metric g;
      g.left = m.U8() - 0x80;
      g.right = m.U8() - 0x80;
      g.advance = m.U8() - 0x80;
      g.ascent = m.U8() - 0x80;
      g.descent = m.U8() - 0x80;
      metric.push_back(g);
    }
  } else {
    const uint32_t n = m.U32();
    for (uint32_t i = 0; i < n && !m.failed(); ++i) {
      Metric g;
      g.left = static_cast<int16_t>(m.U16());
      g.right = static_cast<int16_t>(m.U16());
      g.advance = static_cast<int16_t>(m.U16());
      g.ascent = static_cast<int16_t>(m.U16());
      g.descent = static_cast<int16_t>(m.U16());
      m.U16();  // attributes
      metric.push_back(g);
    }
  }
  // Bitmaps, padded per row, in the table's byte and bit order.
  Reader b(bytes, bitmaps.offset);
  const uint32_t bformat = b.U32();
  b.BigEndian(bformat & kByteMsb);
  const uint32_t nbitmaps = b.U32();
  std::vector<uint32_t> offsets;
  for (uint32_t i = 0; i < nbitmaps; ++i) offsets.push_back(b.U32());
  uint32_t sizes[4];
  for (uint32_t& s : sizes) s = b.U32();
  const size_t data = b.at();
  const int pad = 1 << (bformat & 3);
  const bool bit_msb = bformat & kBitMsb;
  if (b.failed() || nbitmaps != metric.size() || data + sizes[bformat & 3] > bytes.size()) {
    *error = "broken PCF bitmaps";
    return false;
  }
  font->glyphs.clear();
  for (size_t i = 0; i < metric.size(); ++i) {
    const Metric& g = metric[i];
    Glyph glyph;
    glyph.left = g.left;
    glyph.advance = g.advance;
    glyph.ascent = g.ascent;
    glyph.descent = g.descent;
    glyph.width = std::max(0, g.right - g.left);
    const int rows = std::max(0, g.ascent + g.descent);
    const int stride = ((glyph.width + 7) / 8 + pad - 1) / pad * pad;
    glyph.ink.assign(static_cast<size_t>(glyph.width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const size_t at = data + offsets[i] + static_cast<size_t>(y) * stride + x / 8;
        if (at >= bytes.size()) {
          *error = "broken PCF bitmaps";
          return false;
        }
        const int bit = bit_msb ? 7 - x % 8 : x % 8;
        glyph.ink[static_cast<size_t>(y) * glyph.width + x] = (bytes[at] >> bit) & 1;
      }
    }
    font->glyphs.push_back(std::move(glyph));
  }
  // Encodings: code point -> glyph.
  Reader e(bytes, encodings.offset);
  const uint32_t eformat = e.U32();
  e.BigEndian(eformat & kByteMsb);
  const int min_col = e.U16(), max_col = e.U16(), min_row = e.U16(), max_row = e.U16();
  e.U16();  // default char
  font->index.assign(65536, -1);
  for (int row = min_row; row <= max_row; ++row) {
    for (int col = min_col; col <= max_col; ++col) {
      const uint16_t g = e.U16();
      if (g != 0xFFFF && g < font->glyphs.size() && row < 256 && col < 256) {
        font->index[static_cast<size_t>(row << 8 | col)] = g;
      }
    }
  }
  // The face's ascent and descent.
  Reader a(bytes, accel.offset);
  const uint32_t aformat = a.U32();
  a.BigEndian(aformat & kByteMsb);
  for (int k = 0; k < 8; ++k) a.U8();
  font->ascent = static_cast<int32_t>(a.U32());
  font->descent = static_cast<int32_t>(a.U32());
  if (e.failed() || a.failed() || !font->Has(U'?')) {
    *error = "broken PCF encodings";
    return false;
  }
  return true;
}

bool BitmapFont::Has(char32_t code) const { return code < index.size() && index[code] >= 0; }

const Glyph& BitmapFont::Find(char32_t code) const {
  return glyphs[static_cast<size_t>(index[Has(code) ? code : U'?'])];
}

std::string FaceFile(Face face) {
  switch (face) {
    case Face::Small:
      return "helvB08";
    case Face::Note:
      return "helvR10";
    case Face::Label:
      return "helvB10";
    case Face::Body:
      return "helvR12";
    case Face::BodyBold:
      return "helvB12";
    case Face::Sans:
      return "helvB14";
    case Face::SansLarge:
      return "helvB18";
    case Face::Serif:
      return "ncenB12";
    case Face::Heading:
      return "ncenB14";
    case Face::Italic:
      return "ncenBI14";
    case Face::SerifLarge:
      return "ncenB18";
    case Face::Title:
      return "ncenB24";
    case Face::TitleItalic:
      return "ncenBI24";
  }
  return "";
}

const BitmapFont& FontOf(Face face) {
  static std::mutex mutex;
  static std::array<BitmapFont*, kFaceCount> fonts{};
  std::lock_guard<std::mutex> lock(mutex);
  BitmapFont*& font = fonts[static_cast<size_t>(face)];
  if (font) return *font;
  const std::string path = std::string(kFontDirectory) + "/" + FaceFile(face) + ".pcf.gz";
  std::vector<uint8_t> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
    std::fclose(f);
  }
  font = new BitmapFont;
  std::string error = "cannot read it";
  if (bytes.empty() || !ReadPcf(bytes, font, &error)) {
    std::fprintf(stderr, "piekarnia-assets: the font %s: %s (install xfonts-100dpi)\n",
                 path.c_str(), error.c_str());
    std::exit(1);
  }
  return *font;
}

std::u32string Utf32(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out.push_back(code);
    i += 1 + extra;
  }
  return out;
}

std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

int TextWidth(const std::string& utf8, Face face) {
  const BitmapFont& font = FontOf(face);
  int width = 0;
  for (char32_t c : Utf32(utf8)) width += font.Find(c).advance;
  return width;
}

TextMask SetText(const std::string& utf8, Face face) {
  const BitmapFont& font = FontOf(face);
  const std::u32string text = Utf32(utf8);
  // Ink may reach left of the pen (a leading italic) or past the last advance.
  int pen = 0, left = 0, right = 0;
  for (char32_t c : text) {
    const Glyph& g = font.Find(c);
    left = std::min(left, pen + g.left);
    right = std::max(right, pen + g.left + g.width);
    pen += g.advance;
  }
  right = std::max(right, pen);
  TextMask mask;
  mask.width = right - left;
  mask.ascent = font.ascent;
  mask.height = font.ascent + font.descent;
  mask.ink.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  pen = -left;
  for (char32_t c : text) {
    const Glyph& g = font.Find(c);
    for (int y = 0; y < g.ascent + g.descent; ++y) {
      const int my = font.ascent - g.ascent + y;
      if (my < 0 || my >= mask.height) continue;
      for (int x = 0; x < g.width; ++x) {
        if (g.At(x, y)) mask.ink[static_cast<size_t>(my) * mask.width + pen + g.left + x] = 1;
      }
    }
    pen += g.advance;
  }
  return mask;
}

}  // namespace assets
