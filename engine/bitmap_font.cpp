#include "engine/bitmap_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace engine {

TGLBitmapFont::TGLBitmapFont(std::string family, bool bold, int pixelHeight, std::vector<TGLCharRange> ranges)
    : family_(std::move(family)), bold_(bold), ranges_(std::move(ranges)), pixelHeight_(pixelHeight) {
  std::promise<TGlyphs> laidOut;
  std::promise<std::shared_ptr<TGLImage>> drawn;
  glyphsComing_ = laidOut.get_future();
  imageComing_ = drawn.get_future();
  drawing_ = std::async(std::launch::async, [family = family_, bold = bold_, pixelHeight = pixelHeight_, ranges = ranges_,
                                             laidOut = std::move(laidOut), drawn = std::move(drawn)]() mutable {
    LayOutAndDraw(family, bold, pixelHeight, ranges, laidOut, drawn);
  });
}

TGLBitmapFont::~TGLBitmapFont() = default;

const TGLBitmapFont::TGlyphs& TGLBitmapFont::Glyphs() const {
  if (glyphsComing_.valid()) glyphs_ = glyphsComing_.get();
  return glyphs_;
}

const std::shared_ptr<TGLImage>& TGLBitmapFont::Drawn() const {
  if (imageComing_.valid()) image_ = imageComing_.get();
  return image_;
}

// The glyphs' places and sizes go to `laidOut` as soon as they are known, the sheet drawn with
// them to `drawn` after.
void TGLBitmapFont::LayOutAndDraw(const std::string& family, bool bold, int pixelHeight,
                                  const std::vector<TGLCharRange>& ranges, std::promise<TGlyphs>& laidOut,
                                  std::promise<std::shared_ptr<TGLImage>>& drawn) {
  TGlyphs glyphs;
  auto image = std::make_shared<TGLImage>();
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleHint(QFont::TypeWriter);
  const QFontMetrics metrics(font);
  const int cellH = metrics.height();

  std::vector<char32_t> chars;
  for (const auto& r : ranges)
    for (char32_t c = r.First; c <= r.Last; ++c) chars.push_back(c);

  // Lay the glyphs out in rows of a sheet about 16 characters wide (at least 256 pixels), so a
  // large font's sheet stays far within any texture size limit.
  const int sheetWidth = std::max(256, 16 * pixelHeight);
  int x = 0, y = 0;
  std::vector<std::pair<char32_t, QPoint>> placed;
  for (char32_t c : chars) {
    const QString s = QString::fromUcs4(&c, 1);
    const int w = std::max(1, metrics.horizontalAdvance(s));
    if (x + w > sheetWidth) {
      x = 0;
      y += cellH + 1;
    }
    placed.push_back({c, QPoint(x, y)});
    glyphs[c] = TGLGlyph{0, 0, 0, 0, w, cellH, w};
    x += w + 1;
  }
  const int sheetHeight = y + cellH + 1;
  for (const auto& [c, at] : placed) {
    TGLGlyph& g = glyphs[c];
    g.U0 = float(at.x()) / sheetWidth;
    g.U1 = float(at.x() + g.Width) / sheetWidth;
    g.V0 = float(at.y()) / sheetHeight;
    g.V1 = float(at.y() + g.Height) / sheetHeight;
  }
  laidOut.set_value(std::move(glyphs));

  QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGBA8888);
  sheet.fill(Qt::black);
  {
    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const auto& [c, at] : placed) p.drawText(at.x(), at.y() + metrics.ascent(), QString::fromUcs4(&c, 1));
  }
  image->Width = sheetWidth;
  image->Height = sheetHeight;
  image->Rgba.resize(std::size_t(sheetWidth) * sheetHeight * 4);
  for (int row = 0; row < sheetHeight; ++row) {
    const uchar* src = sheet.constScanLine(row);
    std::uint8_t* dst = image->Rgba.data() + std::size_t(row) * sheetWidth * 4;
    for (int col = 0; col < sheetWidth; ++col) {
      const uchar intensity = src[col * 4];  // white on black: red equals the intensity
      dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
      dst[col * 4 + 3] = intensity;
    }
  }
  drawn.set_value(std::move(image));
}

std::unique_ptr<TGLBitmapFont> TGLBitmapFont::AtHeight(int pixelHeight) const {
  return std::make_unique<TGLBitmapFont>(family_, bold_, pixelHeight, ranges_);
}

const TGLGlyph* TGLBitmapFont::Glyph(char32_t c) const {
  const TGlyphs& glyphs = Glyphs();
  const auto it = glyphs.find(c);
  return it == glyphs.end() ? nullptr : &it->second;
}

float TGLBitmapFont::TextWidth(const std::string& utf8) const {
  float width = 0.0f;
  for (char32_t c : Decode(utf8))
    if (const TGLGlyph* glyph = Glyph(c)) width += static_cast<float>(glyph->Advance);
  return width;
}

std::u32string TGLBitmapFont::Decode(const std::string& utf8) {
  const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const auto ucs4 = s.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

}  // namespace engine
