#include "fab/layer_image.h"

#include "plot/pen_tables.h"

namespace fab {

uint8_t LayerRecorder::begin_plot() {
  image_ = LayerImage{};
  pen_selected_ = false;
  return 0;
}

// In photo-plotter mode the pen speed is the aperture's shape code ...
uint8_t LayerRecorder::pen_speed(uint8_t speed, uint8_t) {
  shape_ = speed;
  return 0;
}

// ... and the third value its two sizes in mils.
uint8_t LayerRecorder::third_value(uint16_t value) {
  sizes_ = value;
  return 0;
}

uint8_t LayerRecorder::select_pen(uint8_t number) {
  if (number < 1 || number > plot::kApertureCount) return 1;  // no such aperture
  pen_selected_ = true;
  return 0;
}

void LayerRecorder::add(LayerObject object) {
  Aperture a;
  a.shape = shape_;
  a.vertical = uint16_t(sizes_ & 0xFF);
  a.horizontal = uint16_t(sizes_ >> 8);
  if (a.shape != plot::kRectangleShape && a.shape != plot::kOvalShape) a.horizontal = a.vertical;
  a.function = function_of_(object, a);
  int index = 0;
  while (index < int(image_.apertures.size()) && !(image_.apertures[size_t(index)] == a)) ++index;
  if (index == int(image_.apertures.size())) image_.apertures.push_back(a);
  object.aperture = index;
  image_.objects.push_back(object);
}

// Photo-plotter block order: X first.
uint8_t LayerRecorder::draw(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  if (!pen_selected_) return 1;
  LayerObject o;
  o.kind = ObjectKind::kLine;
  o.y1 = origin_y_ + y1, o.x1 = origin_x_ + x1;
  o.y2 = origin_y_ + y2, o.x2 = origin_x_ + x2;
  add(o);
  return 0;
}

// Circles come in pen-plotter order: Y first.
uint8_t LayerRecorder::circle(uint16_t y, uint16_t x, uint16_t radius) {
  if (!pen_selected_) return 1;
  LayerObject o;
  o.kind = ObjectKind::kCircle;
  o.y1 = origin_y_ + y, o.x1 = origin_x_ + x;
  o.radius = radius;
  add(o);
  return 0;
}

uint8_t LayerRecorder::flash(uint16_t x, uint16_t y) {
  if (!pen_selected_) return 1;
  LayerObject o;
  o.kind = ObjectKind::kFlash;
  o.y1 = origin_y_ + y, o.x1 = origin_x_ + x;
  add(o);
  return 0;
}

// The film is as large as the plot words reach.
bool LayerRecorder::paper_size(char, uint16_t* along_y, uint16_t* along_x) {
  *along_y = 0xFFFF, *along_x = 0xFFFF;
  return true;
}

}  // namespace fab
