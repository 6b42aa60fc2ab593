#include "platform/unicode/encodings.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>
#include <vector>

namespace platform {

namespace {

struct CloseConverter {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, CloseConverter>;

// A converter that stops at the first bytes it cannot read; none for an unknown name.
Converter strictConverter(std::string_view encoding) {
  // An empty name would give the system's default encoding.
  if (encoding.empty()) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(std::string(encoding).c_str(), &status));
  if (U_FAILURE(status)) return nullptr;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  return U_SUCCESS(status) != 0 ? std::move(converter) : nullptr;
}

std::string utf8Of(const std::vector<UChar>& units, std::size_t count) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  const auto size = static_cast<int32_t>(count);
  u_strToUTF8(nullptr, 0, &length, units.data(), size, &status);
  std::string text(static_cast<std::size_t>(length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(text.data(), length, &length, units.data(), size, &status);
  return text;
}

}  // namespace

bool encodingKnown(std::string_view encoding) { return strictConverter(encoding) != nullptr; }

ConvertedText convertToUtf8(std::string_view bytes, std::string_view encoding) {
  const Converter converter = strictConverter(encoding);
  if (!converter) return {};
  // Every encoding gives at most two UTF-16 units a byte, and a few more at its end.
  std::vector<UChar> units(2 * bytes.size() + 16);
  const char* source = bytes.data();
  UChar* target = units.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source,
                 bytes.data() + bytes.size(), nullptr, true, &status);
  const auto made = static_cast<std::size_t>(target - units.data());
  return {utf8Of(units, made), U_SUCCESS(status) != 0};
}

}  // namespace platform
