/*
 * Builds an SVG picture as text. Each drawing call appends one element to `body_`, and Finish
 * wraps what has been collected in the document's header and end. Call order is therefore drawing
 * order, with later shapes on top.
 */
#include "app/simulate/SvgWriter.h"

#include <fmt/format.h>

namespace {
// Looks at each input character once, so the ampersands it writes are not escaped again. Quotes
// are replaced because the result also goes into attributes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

SvgWriter::SvgWriter(double width, double height) : width_(width), height_(height) {}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width) {
  body_ += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{}"/>)", x1,
                       y1, x2, y2, Escaped(stroke), width);
  body_ += '\n';
}

void SvgWriter::Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width) {
  std::string list;
  // The empty list marks the first point, which gets no space before it: "60.0,350.0 360.0,195.0".
  for (const auto& [x, y] : points) list += fmt::format("{}{:.1f},{:.1f}", list.empty() ? "" : " ", x, y);
  body_ += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}"/>)", list, Escaped(stroke),
                       width);
  body_ += '\n';
}

void SvgWriter::Circle(double x, double y, double radius, std::string_view fill) {
  body_ += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}"/>)", x, y, radius, Escaped(fill));
  body_ += '\n';
}

void SvgWriter::Text(double x, double y, std::string_view text, std::string_view fill, double size,
                     std::string_view anchor) {
  body_ += fmt::format(
      R"(<text x="{:.1f}" y="{:.1f}" font-family="sans-serif" font-size="{}" fill="{}" text-anchor="{}">{}</text>)", x,
      y, size, Escaped(fill), Escaped(anchor), Escaped(text));
  body_ += '\n';
}

std::string SvgWriter::Finish() const {
  // The white rectangle comes first and so lies behind everything. `body_` goes in as an argument,
  // so braces in a label are not read as format fields. Nothing is changed, so drawing may go on
  // afterwards.
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
<rect width="{0}" height="{1}" fill="white"/>
{2}</svg>
)",
                     width_, height_, body_);
}
