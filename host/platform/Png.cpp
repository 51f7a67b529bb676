/*
 * Converts pictures to and from image bytes in memory through the stb libraries, with four bytes a
 * pixel on the picture's side.
 */
#include "host/platform/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

namespace host {

std::vector<std::uint8_t> EncodePng(const Texture2D& picture) {
  std::vector<std::uint8_t> bytes;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
  };
  // Rows are stored without padding, so the stride is width * 4.
  stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
  return bytes;
}

std::optional<Texture2D> DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 4 channels makes stb expand grey or RGB images, so the buffer holds width * height
  // * 4 bytes, just what the copy below takes.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  Texture2D picture(width, height);
  std::memcpy(picture.rgba.data(), pixels, picture.rgba.size());
  stbi_image_free(pixels);
  return picture;
}

}  // namespace host
