#include "platform/screenshot.h"

#include <png.h>

#include <string>
#include <vector>

#include "platform/dos/file_io.h"
#include "platform/excerpt.h"
#include "platform/stop.h"

namespace platform {
namespace {

// How much of the path a message quotes.
constexpr size_t kPathChars = 200;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports its errors by longjmp: this function holds nothing with a
// destructor and changes no local after setjmp. (A failed allocation in AppendBytes
// would throw through libpng's C frames: it has none of its own to leak.)
bool Encode(std::vector<uint8_t>& out, int width, int height, const uint8_t* rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WriteScreenshot(const host::Frame& frame, const std::filesystem::path& path) {
  std::vector<uint8_t> rgb(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) *
                           3);
  uint8_t* out = rgb.data();
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = frame.pixels + static_cast<ptrdiff_t>(y) * frame.pitch;
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t* colour = frame.dac + 3 * row[x];
      for (int i = 0; i < 3; ++i) *out++ = DacLevelTo8Bit(colour[i]);
    }
  }

  std::vector<uint8_t> png;
  const std::string name = Excerpt(path.string(), kPathChars);
  if (!Encode(png, frame.width, frame.height, rgb.data()))
    throw FatalError(name, "cannot write", "PNG encoding failed");
  // Never a half-written picture, and nothing the program did not make is replaced
  // or removed: a device or a FIFO at the path is written in place.
  const std::string failure = dos::ReplaceFile(path, png, /*sync=*/false);
  if (!failure.empty()) throw FatalError(name + ": " + failure);
}

}  // namespace platform
