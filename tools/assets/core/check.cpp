#include "core/check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "core/readers.h"
#include "core/text.h"

namespace assets {

namespace {

constexpr int kFirstPulsed = 252;

int Word(const std::vector<uint8_t>& bytes, size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

uint32_t Dword(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(Word(bytes, at)) |
         (static_cast<uint32_t>(Word(bytes, at + 2)) << 16);
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Colours 252-255: only those the entry names, each present, ordered from the top.
void CheckPulsed(const Entry& entry, const Image& image, const std::string& where,
                 std::vector<std::string>& problems) {
  std::array<int, 4> top;
  top.fill(-1);
  std::array<bool, 4> wrong_row{};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int c = image.at(x, y);
      if (c < kFirstPulsed) continue;
      const int k = c - kFirstPulsed;
      if (top[k] < 0) top[k] = y;
      if (y < entry.pulsed_min_y) wrong_row[k] = true;
    }
  }
  for (int k = 0; k < 4; ++k) {
    const uint8_t c = static_cast<uint8_t>(kFirstPulsed + k);
    bool named = false;
    for (uint8_t p : entry.pulsed) named = named || p == c;
    if (!named && top[k] >= 0) {
      problems.push_back(where + ": uses the reserved pulsing colour " + std::to_string(c));
    }
    if (named && top[k] < 0) {
      problems.push_back(where + ": colour " + std::to_string(c) + " (a pulsing item) is missing");
    }
    if (named && wrong_row[k]) {
      problems.push_back(where + ": colour " + std::to_string(c) + " above row " +
                         std::to_string(entry.pulsed_min_y));
    }
  }
  for (size_t i = 1; i < entry.pulsed.size(); ++i) {
    const int above = top[entry.pulsed[i - 1] - kFirstPulsed];
    const int below = top[entry.pulsed[i] - kFirstPulsed];
    if (above >= 0 && below >= 0 && above >= below) {
      problems.push_back(where + ": colour " + std::to_string(entry.pulsed[i]) +
                         " does not come below colour " + std::to_string(entry.pulsed[i - 1]));
    }
  }
}

void CheckPcx(const Entry& entry, const std::vector<uint8_t>& bytes,
              std::vector<std::string>& problems) {
  std::string error;
  auto image = DecodePcx(bytes, &error);
  if (!image) {
    problems.push_back(entry.name + ": " + error);
    return;
  }
  if (Word(bytes, 4) != 0 || Word(bytes, 6) != 0) {
    problems.push_back(entry.name + ": xmin/ymin not 0");
  }
  if (Word(bytes, 66) % 2 != 0) problems.push_back(entry.name + ": odd bytes per line");
  const bool small = entry.mode == Mode::M320x200;
  const int screen_w = small ? 320 : 640, screen_h = small ? 200 : 480;
  const int room_w = entry.max_width > 0 ? entry.max_width : screen_w - entry.x;
  const int room_h = entry.max_height > 0 ? entry.max_height : screen_h - entry.y;
  if (image->width > room_w || image->height > room_h) {
    problems.push_back(entry.name + ": " + Size(image->width, image->height) +
                       " does not fit the " + Size(room_w, room_h) + " it is shown in at (" +
                       std::to_string(entry.x) + "," + std::to_string(entry.y) + ")");
  }
  CheckPulsed(entry, *image, entry.name, problems);
  // Text painted in the bitmap faces has only its label's colours: no blur, no dither.
  const std::string text = TextMismatches(*image, entry.text);
  if (!text.empty()) problems.push_back(entry.name + ": " + text);
}

void CheckMemoryImage(const Entry& entry, const std::vector<uint8_t>& bytes,
                      std::vector<std::string>& problems) {
  std::string error;
  auto data = MemoryImageData(bytes, &error);
  if (!data) {
    problems.push_back(entry.name + ": " + error);
    return;
  }
  if (bytes.size() != data->size() + 7) {
    problems.push_back(entry.name + ": bytes after the data");
  }
  if (entry.bank_room > 0 && data->size() > entry.bank_room) {
    problems.push_back(entry.name + ": " + std::to_string(data->size()) +
                       " bytes of data, the bank has room for " + std::to_string(entry.bank_room));
  }
  for (size_t i = 0; i < entry.frames.size(); ++i) {
    const FrameRule& rule = entry.frames[i];
    const std::string where =
        entry.name + " frame " + std::to_string(i) + " at " + std::to_string(rule.offset);
    auto image = ImageBlockAt(*data, rule.offset);
    if (!image) {
      problems.push_back(where + ": no image block there");
      continue;
    }
    const size_t size = 4 + image->pixels.size();
    if (rule.room > 0 && size > rule.room) {
      problems.push_back(where + ": " + std::to_string(size) + " bytes, room for " +
                         std::to_string(rule.room));
    }
    if ((rule.max_width > 0 && image->width > rule.max_width) ||
        (rule.max_height > 0 && image->height > rule.max_height)) {
      problems.push_back(where + ": " + Size(image->width, image->height) + " larger than " +
                         Size(rule.max_width, rule.max_height));
    }
    if (entry.sprite) {
      // Colour 60 is transparent: a frame made of nothing else would never be seen.
      size_t opaque = 0;
      for (uint8_t c : image->pixels) opaque += c != kTransparent;
      if (opaque == 0) problems.push_back(where + ": every pixel is transparent");
    }
    CheckPulsed(entry, *image, where, problems);
  }
}

void CheckWav(const Entry& entry, const std::vector<uint8_t>& bytes,
              std::vector<std::string>& problems) {
  auto tag = [&](size_t at, const char* text) {
    return std::equal(text, text + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
  };
  if (bytes.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") ||
      !tag(36, "data")) {
    problems.push_back(entry.name + ": no canonical 44-byte WAV header");
    return;
  }
  if (Word(bytes, 20) != 1 || Word(bytes, 22) != 1 || Word(bytes, 34) != 8) {
    problems.push_back(entry.name + ": not 8-bit mono PCM");
  }
  const uint32_t samples = Dword(bytes, 40);
  if (samples != bytes.size() - 44) {
    problems.push_back(entry.name + ": data length " + std::to_string(samples) + " but " +
                       std::to_string(bytes.size() - 44) + " bytes follow the header");
  }
  if (bytes.size() - 44 > 32767) {
    problems.push_back(entry.name + ": " + std::to_string(bytes.size() - 44) +
                       " samples, the clip buffer holds 32767");
  }
  if (bytes.size() == 44) problems.push_back(entry.name + ": no samples");
}

}  // namespace

std::vector<std::string> CheckFile(const Entry& entry, const std::vector<uint8_t>& bytes) {
  std::vector<std::string> problems;
  switch (entry.kind) {
    case Kind::Pcx:
      CheckPcx(entry, bytes, problems);
      break;
    case Kind::MemoryImage:
      CheckMemoryImage(entry, bytes, problems);
      break;
    case Kind::Wav:
      CheckWav(entry, bytes, problems);
      break;
  }
  return problems;
}

std::vector<std::string> CheckDirectory(const std::string& dir, const std::vector<Entry>& manifest,
                                        const std::vector<SetRule>& rules) {
  std::vector<std::string> problems;
  FileSet files;
  for (const Entry& entry : manifest) {
    std::ifstream in(dir + "/" + entry.name, std::ios::binary);
    if (!in) {
      problems.push_back(entry.name + ": missing");
      continue;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    for (std::string& problem : CheckFile(entry, bytes)) problems.push_back(std::move(problem));
    files.emplace(entry.name, std::move(bytes));
  }
  for (const SetRule& rule : rules) {
    bool all = true;
    for (const std::string& name : rule.files) all = all && files.count(name);
    if (!all) continue;
    for (std::string& problem : rule.check(files)) problems.push_back(rule.what + ": " + problem);
  }
  return problems;
}

}  // namespace assets
