// The heads-up display's font: every letter of the game's languages, small and capital, has a
// drawn glyph; and
// the sizes a view draws it at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/hud_font_sizes.h"
#include "scene/pond_scene.h"

namespace {
// Whether any pixel of a glyph's rectangle is lit.
bool Inked(const engine::TGLImage& image, const engine::TGLGlyph& glyph) {
  const int x0 = static_cast<int>(glyph.U0 * image.Width), x1 = static_cast<int>(glyph.U1 * image.Width);
  const int y0 = static_cast<int>(glyph.V0 * image.Height), y1 = static_cast<int>(glyph.V1 * image.Height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.Rgba[(static_cast<std::size_t>(y) * image.Width + x) * 4 + 3] > 0) return true;
  return false;
}
}  // namespace

TEST(HudFont, EveryLetterOfTheTenLanguagesHasADrawnGlyph) {
  TPondScene pond;
  const engine::TGLBitmapFont& font = *pond.fnt_1;
  ASSERT_TRUE(font.Image());
  for (const char32_t c : std::u32string_view(U"aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰßäÄàâçèêëîïôœùûÿŸñÑ¿¡ãõąćęłńśźżŁŚŻčďěňřšťůžČŘŠŽ«»„“”…–")) {
    const engine::TGLGlyph* glyph = font.Glyph(c);
    ASSERT_NE(glyph, nullptr) << "no glyph for U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_GT(glyph->Advance, 0) << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(Inked(*font.Image(), *glyph)) << "an empty glyph for U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(font.Glyph(U'Ω'), nullptr) << "only the game's characters get glyphs";
}

// The sizes a view draws the font at: glyphs made at the asked height, the same ones again when
// asked again, and only the latest few sizes kept, each one put away with its image (whose
// texture the GPU store then frees).
TEST(HudFontSizes, MakesGlyphsAtTheAskedHeightAndKeepsOnlyTheLatestSizes) {
  TPondScene pond;
  const engine::TGLBitmapFont& font = *pond.fnt_1;
  engine::THudFontSizes sizes;
  EXPECT_EQ(&sizes.At(font, font.CharHeight()), &font) << "at its own height the font itself";
  const engine::TGLBitmapFont& doubled = sizes.At(font, 2 * font.CharHeight());
  EXPECT_EQ(doubled.CharHeight(), 2 * font.CharHeight());
  EXPECT_GE(doubled.Glyph(U'V')->Height, 2 * font.Glyph(U'V')->Height - 1) << "glyph cells drawn twice as high";
  EXPECT_EQ(&sizes.At(font, 2 * font.CharHeight()), &doubled) << "made once";
  std::vector<std::weak_ptr<const engine::TGLImage>> made{doubled.Image()};
  for (int extra = 1; extra <= int(engine::THudFontSizes::kKept) + 1; ++extra)
    made.push_back(sizes.At(font, 2 * font.CharHeight() + extra).Image());
  EXPECT_EQ(sizes.Count(), engine::THudFontSizes::kKept);
  std::vector<bool> gone;
  for (const auto& image : made) gone.push_back(image.expired());
  EXPECT_EQ(gone, (std::vector<bool>{true, true, false, false, false, false})) << "the two sizes used longest ago";
  EXPECT_EQ(sizes.At(font, 10'000).CharHeight(), engine::THudFontSizes::kLargest) << "no sheet past the largest";
}

// A size is made from the font it was asked of: once that font has gone, another font made in
// the same place in memory gets glyphs of its own, not the gone one's; and the sizes of fonts
// that have gone are put away.
TEST(HudFontSizes, AFontMadeWhereAGoneOneLayGetsItsOwnGlyphs) {
  std::optional<engine::TGLBitmapFont> place;  // each font made in the same storage
  engine::THudFontSizes sizes;
  std::vector<std::weak_ptr<const engine::TGLImage>> images;
  const auto advanceOfW = [&](const char* family, bool bold) {
    const engine::TGLBitmapFont& font = place.emplace(family, bold, 10, std::vector<engine::TGLCharRange>{{U'A', U'Z'}});
    const engine::TGLBitmapFont& larger = sizes.At(font, 30);
    images.push_back(larger.Image());
    const int advance = larger.Glyph(U'W')->Advance;
    place.reset();
    return advance;
  };
  const int narrow = advanceOfW("Liberation Sans Narrow", false);
  const int wide = advanceOfW("Liberation Mono", true);
  EXPECT_NE(narrow, wide) << "the second font's own glyphs";
  sizes.ForgetGoneFonts();
  EXPECT_EQ(sizes.Count(), 0u);
  EXPECT_TRUE(images[0].expired() && images[1].expired()) << "their glyphs' images go with them";
}

// Every text of every language the game speaks, and every board's name, drawn by both heads-up
// fonts with a glyph for each of its characters: the texts are read from the translation
// sources themselves, so a new language or text with a letter the font lacks fails here.
TEST(HudFont, EveryTextOfEveryLanguageHasAGlyphForEachCharacter) {
  TPondScene pond;
  const QDir folder(QStringLiteral(VUMLI_TRANSLATIONS_DIR));
  const QStringList sources = folder.entryList({QStringLiteral("vumli_*.ts")}, QDir::Files);
  ASSERT_GE(sources.size(), 9) << "the nine translations in " << folder.path().toStdString();
  int texts = 0;
  for (const QString& name : sources) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QStringView element = xml.name();
      if (element != u"source" && element != u"translation" && element != u"numerusform") continue;
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      ++texts;
      for (const engine::TGLBitmapFont* font : {pond.fnt_1.get(), pond.fnt_End.get()})
        for (const char32_t c : engine::TGLBitmapFont::Decode(text.toStdString()))
          if (c >= 32)
            EXPECT_NE(font->Glyph(c), nullptr) << name.toStdString() << ": no glyph for U+" << std::hex
                                               << static_cast<unsigned>(c) << " in \"" << text.toStdString() << "\"";
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
  }
  EXPECT_GT(texts, 100) << "the texts read";
}
