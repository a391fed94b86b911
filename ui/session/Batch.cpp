/*
 * Saves a batch in the settings and reads it back, both by way of one table that ties each check
 * box to its setting and its old flag.
 */
#include "Batch.h"

#include <QVariant>
#include <array>

#include "Settings.h"

namespace {

struct TBatchBox {
  bool TBatch::*checked;
  TSetting setting;
  // Its bit in the flags that earlier versions saved.
  int flag;
};

constexpr std::array<TBatchBox, 5> kBatchBoxes{{
    {&TBatch::landscape, TSetting::BatchLandscape, 16},
    {&TBatch::ocr, TSetting::BatchOcr, 8},
    {&TBatch::color, TSetting::BatchColor, 4},
    {&TBatch::kromsated, TSetting::BatchKromsated, 2},
    {&TBatch::andOthers, TSetting::BatchAndOthers, 1},
}};

}  // namespace

std::optional<TBatch> RememberedBatch() {
  // The language stands for the whole batch: without it nothing counts as remembered.
  if (!IsSaved(TSetting::BatchLanguage)) {
    return std::nullopt;
  }
  TBatch batch{ReadSetting(TSetting::BatchLanguage).toInt(),
               ReadSetting(TSetting::BatchDpi).toInt()};
  const int flags = ReadSetting(TSetting::BatchFlags).toInt();
  for (const TBatchBox& box : kBatchBoxes) {
    // A box's own setting wins over the flags. Flags of 20, that is 16 + 4, check landscape and
    // color and leave the other three unchecked.
    batch.*box.checked =
        IsSaved(box.setting) ? ReadSetting(box.setting).toBool() : (flags & box.flag) != 0;
  }
  return batch;
}

void RememberBatch(const TBatch& batch) {
  WriteSetting(TSetting::BatchLanguage, batch.language);
  WriteSetting(TSetting::BatchDpi, batch.dpi);
  for (const TBatchBox& box : kBatchBoxes) {
    WriteSetting(box.setting, batch.*box.checked);
  }
  // Every box now has its own setting, so the flags are not needed any more.
  ForgetSetting(TSetting::BatchFlags);
}
