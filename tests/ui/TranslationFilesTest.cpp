// Each translation says what its source says: the same placeholders, and a
// plural form for each kind of number its language tells apart.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {

// Reads each translation file into a flat list of messages and compares every translation with its
// source text. ReadTranslation walks the XML once and also hands back the language the file names;
// Placeholders reduces a text to the marks that are filled in later. The test then uses the
// language to tell how many plural forms a counted message must have.
struct TTranslatedMessage {
  QString context;
  QString source;
  bool counted = false;
  QStringList translations;  // one, or each plural form
};

std::vector<TTranslatedMessage> ReadTranslation(const QString& path, QString& language) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TTranslatedMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      continue;
    }
    if (xml.name() == u"TS") {
      language = xml.attributes().value(QStringLiteral("language")).toString();
    } else if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      // The message is added at its start tag, and the source and translations that follow fill in
      // the last one added. The context read before it holds until the next name.
      messages.push_back(
          {context, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}});
    } else if (xml.name() == u"source") {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == u"translation" && !messages.back().counted) {
      // Only for messages without a count: in a counted one this element holds child elements,
      // which readElementText would report as an error.
      messages.back().translations << xml.readElementText();
    } else if (xml.name() == u"numerusform") {
      messages.back().translations << xml.readElementText();
    }
  }
  // The loop also ends at malformed XML, so without this check a file broken halfway would pass
  // with the messages read so far.
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// "%1", "%2" ... and "%n", each as often as it is there.
std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|n)"));
  // Order is dropped but number kept: "%2, %1" matches "%1, %2", while "%1" does not match "%1
  // %1".
  std::multiset<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    found.insert(match.captured());
  }
  return found;
}

TEST(TranslationFilesTest, EveryTranslationKeepsItsPlaceholdersAndPluralForms) {
  // Russian and Ukrainian tell apart "1 байт", "2 байта" and "5 байт".
  const std::map<QString, int> pluralForms = {{QStringLiteral("ru_RU"), 3},
                                              {QStringLiteral("uk_UA"), 3}};
  const QStringList files =
      QDir(QStringLiteral(QUILLORY_TRANSLATIONS)).entryList({QStringLiteral("*.ts")});
  // A wrong path or an empty folder would otherwise pass, with nothing checked.
  ASSERT_EQ(files.size(), 2);
  for (const QString& name : files) {
    QString language;
    const std::vector<TTranslatedMessage> messages =
        ReadTranslation(QStringLiteral(QUILLORY_TRANSLATIONS "/") + name, language);
    // Stops at a language without an entry, as at() below would throw for it.
    ASSERT_TRUE(pluralForms.contains(language)) << name.toStdString();
    ASSERT_FALSE(messages.empty()) << name.toStdString();
    for (const TTranslatedMessage& message : messages) {
      const std::string where = name.toStdString() + ": " + message.context.toStdString() + ": \"" +
                                message.source.toStdString() + "\"";
      const std::multiset<QString> expected = Placeholders(message.source);
      EXPECT_EQ(message.counted, expected.contains(QStringLiteral("%n"))) << where;
      EXPECT_EQ(message.translations.size(), message.counted ? pluralForms.at(language) : 1)
          << where;
      // Each plural form is held to the source on its own, so "%n" may not be left out of any of
      // the three.
      for (const QString& translation : message.translations) {
        EXPECT_FALSE(translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(translation), expected)
            << where << " is \"" << translation.toStdString() << "\"";
      }
    }
  }
}

}  // namespace
