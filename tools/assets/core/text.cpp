#include <cairo.h>
#include <pango/pangocairo.h>

#include "core/assets.h"

namespace assets {

TextSize DrawText(cairo_t* cr, const std::string& utf8, const std::string& font, double x,
                  double y) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Fixed rendering options, so that the output does not depend on the desktop's
  // font settings.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout);

  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, utf8.c_str(), -1);

  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_new_path(cr);  // leave no current point behind for the caller's next shape
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  return {width, height};
}

}  // namespace assets
