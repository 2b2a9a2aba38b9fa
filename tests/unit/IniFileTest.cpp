/*
 * Checks the settings text format in both directions: values set in memory are written and parsed
 * back, tolerated variations are read, and malformed text is refused as a whole. The number
 * helpers are tested apart from the files, with an empty optional standing for text that is no
 * finite number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/IniFile.h"

using engine::IniFile;

namespace {

TEST(IniFile, WritesAndReadsBackSectionsInOrder) {
  IniFile file;
  file.set("Audio", "Music", "0.5");
  file.set("Video", "Scale", "2");
  file.set("Audio", "SoundFX", "1.0");
  // Setting a key again replaces its value, and the section keeps its first place ahead of Video.
  file.set("Audio", "Music", "0.25");
  const std::string text = file.to_string();
  EXPECT_LT(text.find("[Audio]"), text.find("[Video]"));

  const auto back = IniFile::parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get("Audio", "Music"), "0.25");
  EXPECT_EQ(back->get("Audio", "SoundFX"), "1.0");
  EXPECT_EQ(back->get("Video", "Scale"), "2");
  EXPECT_EQ(back->get("Audio", "music"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(back->get("Video", "Music"), std::nullopt);
}

TEST(IniFile, AcceptsCommentsBlanksBomAndCrLf) {
  const auto file =
      IniFile::parse("\xEF\xBB\xBF; audio\r\n\r\n[Audio]\r\n# loud\r\n  Music = 0.75  \r\n");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->get("Audio", "Music"), "0.75");
}

TEST(IniFile, RefusesTextThatIsNotASettingsFile) {
  // The explicit length of 17 keeps the zero byte and the line break after it; without it the
  // string would end at the zero.
  for (const std::string& text :
       {std::string("just some words\n"), std::string("[Audio\nMusic=1\n"),
        std::string("[Audio]\n= 1\n"), std::string("[Audio]\nMusic=1\0\n", 17),
        std::string("\x89PNG\r\n\x1a\n")}) {
    EXPECT_FALSE(IniFile::parse(text)) << text;
  }
}

TEST(IniFile, RealNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Outer blanks and a leading plus are fine, but trailing letters, a decimal comma and a value
  // too large for a double, such as 1e999, are not.
  for (const Case c :
       {Case{"0.5", 0.5}, Case{" 1 ", 1.0}, Case{"2e-3", 0.002}, Case{"+0.25", 0.25},
        Case{"-4", -4.0}, Case{"", std::nullopt}, Case{"loud", std::nullopt},
        Case{"1.0x", std::nullopt}, Case{"1,5", std::nullopt}, Case{"nan", std::nullopt},
        Case{"inf", std::nullopt}, Case{"+-1", std::nullopt}, Case{"1e999", std::nullopt}}) {
    EXPECT_EQ(IniFile::to_real(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(IniFile::from_real(1.0), "1.0");
  EXPECT_EQ(IniFile::from_real(0.0), "0.0");
  EXPECT_EQ(IniFile::from_real(0.25), "0.25");
  // The comparison is exact, so the written text must carry enough digits to restore the same
  // double, even for 1/3.
  for (const double v : {0.1, 1.0 / 3.0, 2.5e-7, 123456.0})
    EXPECT_EQ(IniFile::to_real(IniFile::from_real(v)), v);
}

}  // namespace
