#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small SVG document: shapes and text in user units, written out as one standalone file.
class SvgWriter {
 public:
  SvgWriter(double width, double height);

  void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1.0);
  void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width = 2.0);
  void Circle(double x, double y, double radius, std::string_view fill);
  // `anchor` is "start", "middle" or "end"; the text is escaped.
  void Text(double x, double y, std::string_view text, std::string_view fill, double size = 12.0,
            std::string_view anchor = "start");

  std::string Finish() const;

 private:
  double width_;
  double height_;
  std::string body_;
};
