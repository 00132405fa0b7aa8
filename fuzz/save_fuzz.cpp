// Fuzzes the save reader: the file's text, enciphered or plain JSON, into the save data. Whatever
// reads must also write and read back, or a player's next save would be lost.
#include "fuzz_key.h"
#include "services/records/des_uitl.h"
#include "services/records/memery_json.h"

#include <cstdio>
#include <cstdlib>

namespace {
const std::string& Key() {
  static const std::string key = fuzz::ShippedKey();
  return key;
}

void ReadsBack(const game::MemeryData& data) {
  for (bool english : {false, true}) {
    std::string why;
    if (!game::MemeryDataFromJson(game::MemeryDataToJson(data, english), &why)) {
      std::fprintf(stderr, "a save that read does not read back once written: %s\n", why.c_str());
      std::abort();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  if (auto plain = game::DesUitl::DecryptString(text, Key()))
    if (auto data = game::MemeryDataFromJson(*plain)) ReadsBack(*data);
  if (auto data = game::MemeryDataFromJson(text)) ReadsBack(*data);
  return 0;
}
