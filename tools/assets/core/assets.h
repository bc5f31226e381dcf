// The data generator's common ground: indexed images in the game palette, true-colour
// canvases drawn with cairo, the file encoders, the manifest of every file the game
// reads, and the sink that collects generated files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/bitmap_font.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace assets {

// The transparent colour of every sprite and the colour of the program's text.
inline constexpr uint8_t kTransparent = 60;

// An 8-bit picture in the game palette.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top
  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The game palette as 8-bit RGB (6-bit DAC levels * 255 / 63), 256 entries.
const std::vector<uint32_t>& PaletteRgb();  // 0xRRGGBB

// A true-colour canvas (cairo ARGB32 image surface) to draw on.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

enum class Dither { None, Ordered, Ordered8 };  // Ordered: 4x4 Bayer; Ordered8: 8x8

struct QuantizeOptions {
  Dither dither = Dither::None;
  // Sprites: pixels with alpha below half become kTransparent; opaque pixels never
  // map to kTransparent. Pictures: alpha is ignored (composited on black).
  bool sprite = false;
  // Colours that may be chosen (default: all but the reserved ones 60, 161-250 and
  // 252-255). Pictures that must paint a reserved colour set it explicitly with
  // Image::at after quantising, or pass their own list here.
  std::vector<uint8_t> allowed;
  // Spread of the ordered dither in 8-bit RGB units (added equally to each channel).
  float dither_amount = 16.0f;
};

// Nearest palette colour in a perceptual space (CIE Lab), optional ordered dither.
Image Quantize(const Canvas& canvas, const QuantizeOptions& options = {});

// A line of text painted into a picture in a bitmap face (core/bitmap_font.h): its
// letters in `fill`, a one-pixel ring round them in `outline` and a shadow one pixel
// down and right of both in `shadow` (each left out when negative). (x, y) is the
// top-left of the line, the face's ascent above its baseline.
struct TextLabel {
  std::string text;
  Face face = Face::Label;
  int x = 0, y = 0;
  uint8_t fill = 0;
  int outline = -1;
  int shadow = -1;
};

// --- File encoders. ---
// PCX v5, 8 bits per pixel, one plane, RLE, bytes per line even, with the 769-byte
// palette trailer holding the game palette.
std::vector<uint8_t> EncodePcx(const Image& image);
// An image block: 16-bit width - 1, 16-bit height - 1, then the pixels.
std::vector<uint8_t> EncodeImageBlock(const Image& image);
// A memory-image file: FDh, segment, offset, length, then the data with each frame's
// image block at its byte offset (the gaps zero).
struct FrameAt {
  uint32_t offset;
  Image image;
};
std::vector<uint8_t> EncodeMemoryImage(const std::vector<FrameAt>& frames);
// Canonical 44-byte WAV header, 8-bit unsigned mono.
std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& samples, int rate_hz);

// --- The manifest: every file the game reads. ---
enum class Kind { Pcx, MemoryImage, Wav };
enum class Mode { M640x480, M320x200 };
enum class BankId { Small, Medium, Large };

struct FrameRule {
  uint32_t offset;    // byte offset in the bank (and in the file's data)
  uint32_t room;      // bytes the block may use from there
  int max_width = 0;  // 0: no limit beyond the room
  int max_height = 0;
  std::string what;  // what the frame shows
};

struct Entry {
  std::string name;  // as the game names it: "dane/tlo.pcx"
  Kind kind;
  std::string what;  // what it shows or sounds like
  // Pictures.
  Mode mode = Mode::M640x480;
  int x = 0, y = 0;                   // where the game shows it
  int max_width = 0, max_height = 0;  // 0: up to the screen's edge from (x, y)
  // The pulsing colours (252-255) the picture paints, in order from the top of the
  // picture down; every other picture and every sprite leaves 252-255 unused.
  std::vector<uint8_t> pulsed;
  int pulsed_min_y = 0;  // no pulsed colour above this row of the picture
  // The lines of text the picture carries, where it carries them; the checker finds
  // every pixel of each in the colours of its label.
  std::vector<TextLabel> text;
  // Memory images.
  BankId bank = BankId::Large;
  uint32_t load_offset = 0;
  uint32_t bank_room = 0;  // bytes from load_offset to the bank's end
  std::vector<FrameRule> frames;
  bool sprite = true;  // colour 60 is transparent, never opaque
  // Clips.
  int rate_hz = 0;  // the (lowest) rate the game plays it at
  // Generates the file's bytes.
  std::function<std::vector<uint8_t>()> make;
};

// A picture entry: "dane/" + `name`, the PCX encoding of what `draw` makes, shown at
// (x, y) in `mode`.
Entry PcxEntry(const std::string& name, std::string what, Mode mode, int x, int y, int max_width,
               int max_height, std::function<Image()> draw);

// Each group adds its entries; the manifest is their union.
void AddPictureEntries(std::vector<Entry>& out);  // rooms, screens
void AddSpriteEntries(std::vector<Entry>& out);   // memory images: hero, creatures, objects
void AddSoundEntries(std::vector<Entry>& out);    // every clip and the music
void AddFilmEntries(std::vector<Entry>& out);     // picture sequences, in play order
std::vector<Entry> Manifest();

// A rule over several files of the set: how the pictures look against each other (the
// cockroach on the floor, the baker's feet from frame to frame). `check` gets the files
// it names, by name, and returns one line per problem.
using FileSet = std::map<std::string, std::vector<uint8_t>>;
struct SetRule {
  std::string what;
  std::vector<std::string> files;
  std::function<std::vector<std::string>(const FileSet&)> check;
};
std::vector<SetRule> SetRules();

}  // namespace assets
