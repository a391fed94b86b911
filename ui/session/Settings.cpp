/*
 * Keeps remembered values in a default QSettings, made anew for each call, so the application's
 * names must be set beforehand; keys and fallbacks come from kSettings.
 */
#include "Settings.h"

#include <QSettings>
#include <QString>
#include <stdexcept>

namespace {

const TSettingRules& SettingRules(TSetting setting) {
  for (const TSettingRules& rules : kSettings) {
    if (rules.setting == setting) {
      return rules;
    }
  }
  // Reached when an enumerator has no row in kSettings.
  throw std::logic_error("a setting without rules");
}

QString KeyOf(TSetting setting) {
  const std::string_view name = SettingRules(setting).name;
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// Tells a saved value equal to the fallback from one never saved, which ReadSetting cannot.
bool IsSaved(TSetting setting) {
  return QSettings().contains(KeyOf(setting));
}

QVariant ReadSetting(TSetting setting) {
  const QVariant fallback = std::visit(
      [](auto value) {
        if constexpr (std::is_same_v<decltype(value), std::monostate>) {
          // An invalid QVariant, which converts to an empty text or byte array.
          return QVariant();
        } else {
          return QVariant(value);
        }
      },
      SettingRules(setting).fallback);
  return QSettings().value(KeyOf(setting), fallback);
}

void WriteSetting(TSetting setting, const QVariant& value) {
  QSettings().setValue(KeyOf(setting), value);
}

void ForgetSetting(TSetting setting) {
  QSettings().remove(KeyOf(setting));
}
