/*
 * Decodes one UTF-8 sequence per call: the lead byte gives the length and first bits, and the
 * following bytes add six bits each. The caller must keep `at` below the text's size, since the
 * byte there is read unchecked.
 */
#include "host/render/Utf8.h"

namespace host::render {

namespace {

struct Lead {
  int continuationBytes;
  char32_t bits;
  char32_t smallest;  // anything below is an overlong form
};

bool ReadLead(unsigned char byte, Lead& lead) {
  if (byte < 0x80) {
    lead = {0, byte, 0};
  } else if ((byte & 0xE0) == 0xC0) {
    lead = {1, byte & 0x1Fu, 0x80};
  } else if ((byte & 0xF0) == 0xE0) {
    lead = {2, byte & 0x0Fu, 0x800};
  } else if ((byte & 0xF8) == 0xF0) {
    lead = {3, byte & 0x07u, 0x10000};
  } else {
    return false;
  }
  return true;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  Lead lead{};
  // The sequence needs the lead and all its continuation bytes: E2 82 at the end of the text has 2
  // bytes left where 3 are needed.
  if (!ReadLead(static_cast<unsigned char>(text[at]), lead) ||
      text.size() - at <= static_cast<std::size_t>(lead.continuationBytes)) {
    ++at;
    return kReplacementCharacter;
  }
  char32_t codePoint = lead.bits;
  for (int i = 1; i <= lead.continuationBytes; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((byte & 0xC0) != 0x80) {
      // Skipping only the lead lets the byte that broke the sequence be read next as a start of
      // its own.
      ++at;
      return kReplacementCharacter;
    }
    // E2 82 AC grows from 0x2 through 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // C0 80 would decode to 0, below the 0x80 that two bytes must reach, so it is refused.
  if (codePoint < lead.smallest || codePoint > 0x10FFFF || surrogate) {
    ++at;
    return kReplacementCharacter;
  }
  at += static_cast<std::size_t>(lead.continuationBytes) + 1;
  return codePoint;
}

}  // namespace host::render
