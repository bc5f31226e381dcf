#include "core/text.h"

#include <cmath>

namespace assets {

TextLabel Centred(TextLabel label) {
  label.x -= TextWidth(label.text, label.face) / 2;
  return label;
}

std::vector<TextLabel> Shifted(const std::vector<TextLabel>& labels, int dx, int dy) {
  std::vector<TextLabel> out = labels;
  for (TextLabel& label : out) label.x += dx, label.y += dy;
  return out;
}

std::vector<TextPixel> LabelPixels(const TextLabel& label) {
  const TextMask mask = SetText(label.text, label.face);
  const auto ring = [&](int x, int y) {
    if (label.outline < 0 || mask.At(x, y)) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (mask.At(x + dx, y + dy)) return true;
    return false;
  };
  const auto body = [&](int x, int y) { return mask.At(x, y) || ring(x, y); };
  std::vector<TextPixel> out;
  for (int y = -1; y <= mask.height + 1; ++y) {
    for (int x = -1; x <= mask.width + 1; ++x) {
      if (label.shadow >= 0 && !body(x, y) && body(x - 1, y - 1)) {
        out.push_back({label.x + x, label.y + y, static_cast<uint8_t>(label.shadow)});
      } else if (ring(x, y)) {
        out.push_back({label.x + x, label.y + y, static_cast<uint8_t>(label.outline)});
      } else if (mask.At(x, y)) {
        out.push_back({label.x + x, label.y + y, label.fill});
      }
    }
  }
  return out;
}

void StampText(Image& image, const std::vector<TextLabel>& labels) {
  for (const TextLabel& label : labels) {
    for (const TextPixel& p : LabelPixels(label)) {
      if (p.x >= 0 && p.y >= 0 && p.x < image.width && p.y < image.height) {
        image.at(p.x, p.y) = p.colour;
      }
    }
  }
}

std::string TextMismatches(const Image& image, const std::vector<TextLabel>& labels) {
  std::string problems;
  for (const TextLabel& label : labels) {
    int wrong = 0, seen = 0;
    for (const TextPixel& p : LabelPixels(label)) {
      if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) continue;
      ++seen;
      wrong += image.at(p.x, p.y) != p.colour;
    }
    if (seen == 0) {
      problems += (problems.empty() ? "" : "; ") + std::string("text \"") + label.text +
                  "\" lies outside the picture";
    } else if (wrong > 0) {
      problems += (problems.empty() ? "" : "; ") + std::string("text \"") + label.text +
                  "\": " + std::to_string(wrong) + " of its " + std::to_string(seen) +
                  " pixels are not in its colours";
    }
  }
  return problems;
}

void PaintText(cairo_t* cr, const std::string& utf8, Face face, double x, double y) {
  const TextMask mask = SetText(utf8, face);
  cairo_user_to_device(cr, &x, &y);
  const double ox = std::round(x), oy = std::round(y);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  for (int j = 0; j < mask.height; ++j) {
    for (int i = 0; i < mask.width;) {
      if (!mask.At(i, j)) {
        ++i;
        continue;
      }
      int run = i;
      while (run < mask.width && mask.At(run, j)) ++run;
      cairo_rectangle(cr, ox + i, oy + j, run - i, 1);
      i = run;
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assets
