#pragma once
// One layer of a fabrication set as the plot passes drew it: the apertures
// (shape, sizes and the function of what each one draws) and the objects,
// flashes, lines and circles, in board mils (Y growing downwards).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plot/plotter_backend.h"

namespace fab {

struct Aperture {
  uint8_t shape = 0;        // plot::ApertureShape
  uint16_t vertical = 0;    // mils, along board Y
  uint16_t horizontal = 0;  // mils, along board X
  std::string function;     // the X2 aperture function ("Conductor", "ComponentPad", ...)
  bool operator==(const Aperture&) const = default;
};

enum class ObjectKind : uint8_t { kFlash, kLine, kCircle };

struct LayerObject {
  ObjectKind kind = ObjectKind::kFlash;
  int aperture = 0;        // index into LayerImage::apertures
  int32_t y1 = 0, x1 = 0;  // flash point, line start, circle centre
  int32_t y2 = 0, x2 = 0;  // line end
  int32_t radius = 0;      // circle
};

struct LayerImage {
  std::vector<Aperture> apertures;  // in order of first use
  std::vector<LayerObject> objects;
};

// The function of an object from what the board holds where it lies: the
// object with its aperture's shape and sizes (the function field empty).
using FunctionOf = std::function<std::string(const LayerObject&, const Aperture&)>;

// A backend of the plotter interface that keeps what a photo-plot draws as
// a LayerImage. Plot words are taken back to board mils by the plot
// origin; each object's aperture is the pen's shape and sizes with the
// function the classifier gives, so that one aperture never serves two
// functions. No one watches it: the plot code asks no key of it.
class LayerRecorder final : public plot::PlotterBackend {
 public:
  LayerRecorder(int32_t origin_y, int32_t origin_x, FunctionOf function_of)
      : origin_y_(origin_y), origin_x_(origin_x), function_of_(std::move(function_of)) {}

  const LayerImage& image() const { return image_; }

  uint8_t port() override { return 0; }
  uint8_t begin_plot() override;
  uint8_t end_plot() override { return 0; }
  uint8_t pen_speed(uint8_t speed, uint8_t units) override;
  uint8_t third_value(uint16_t value) override;
  uint8_t select_pen(uint8_t number) override;
  uint8_t draw(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) override;
  uint8_t circle(uint16_t y, uint16_t x, uint16_t radius) override;
  uint8_t flash(uint16_t x, uint16_t y) override;
  bool paper_size(char code, uint16_t* along_y, uint16_t* along_x) override;
  bool attended() const override { return false; }

 private:
  void add(LayerObject object);

  int32_t origin_y_, origin_x_;
  FunctionOf function_of_;
  LayerImage image_;
  uint8_t shape_ = 0;
  uint16_t sizes_ = 0;  // low byte vertical, high byte horizontal
  bool pen_selected_ = false;
};

}  // namespace fab
