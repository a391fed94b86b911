#pragma once

#include <QVariant>
#include <array>
#include <string_view>
#include <variant>

// What the window remembers between runs, in Qt's settings file.
enum class TSetting {
  Folder,
  DeskGeometry,
  DeskSplitter,
  BatchLanguage,
  BatchDpi,
  BatchLandscape,
  BatchOcr,
  BatchColor,
  BatchKromsated,
  BatchAndOthers,
  // The five check boxes as bits, as earlier versions saved them: only
  // read, where the named values are missing.
  BatchFlags,
};

struct TSettingRules {
  TSetting setting;
  // Its key in the settings file, which stays as saved by every version.
  std::string_view name;
  // What it is until saved; nothing is an empty text or byte array.
  std::variant<std::monostate, int, bool> fallback;
};

inline constexpr std::array<TSettingRules, 11> kSettings{{
    {TSetting::Folder, "folder", std::monostate{}},
    {TSetting::DeskGeometry, "desk", std::monostate{}},
    {TSetting::DeskSplitter, "deskSplitter", std::monostate{}},
    {TSetting::BatchLanguage, "batch/language", 0},
    {TSetting::BatchDpi, "batch/dpi", 0},
    {TSetting::BatchLandscape, "batch/landscape", false},
    {TSetting::BatchOcr, "batch/ocr", false},
    {TSetting::BatchColor, "batch/color", false},
    {TSetting::BatchKromsated, "batch/kromsated", false},
    {TSetting::BatchAndOthers, "batch/andOthers", false},
    {TSetting::BatchFlags, "batch/flags", 0},
}};

// Whether `setting` has been saved.
bool IsSaved(TSetting setting);
// The saved value, or the fallback.
QVariant ReadSetting(TSetting setting);
void WriteSetting(TSetting setting, const QVariant& value);
void ForgetSetting(TSetting setting);
