#include "engine/bitmap_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace engine {

TGLBitmapFont::TGLBitmapFont(std::string family, bool bold, int pixelHeight, std::vector<TGLCharRange> ranges)
    : pixelHeight_(pixelHeight), image_(std::make_shared<TGLImage>()) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleHint(QFont::TypeWriter);
  const QFontMetrics metrics(font);
  const int cellH = metrics.height();

  std::vector<char32_t> chars;
  for (const auto& r : ranges)
    for (char32_t c = r.First; c <= r.Last; ++c) chars.push_back(c);

  // Lay the glyphs out in rows of a 256-pixel-wide sheet.
  constexpr int kSheetWidth = 256;
  int x = 0, y = 0;
  std::vector<std::pair<char32_t, QPoint>> placed;
  for (char32_t c : chars) {
    const QString s = QString::fromUcs4(&c, 1);
    const int w = std::max(1, metrics.horizontalAdvance(s));
    if (x + w > kSheetWidth) {
      x = 0;
      y += cellH + 1;
    }
    placed.push_back({c, QPoint(x, y)});
    glyphs_[c] = TGLGlyph{0, 0, 0, 0, w, cellH, w};
    x += w + 1;
  }
  const int sheetHeight = y + cellH + 1;

  QImage sheet(kSheetWidth, sheetHeight, QImage::Format_RGBA8888);
  sheet.fill(Qt::black);
  {
    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const auto& [c, at] : placed) p.drawText(at.x(), at.y() + metrics.ascent(), QString::fromUcs4(&c, 1));
  }
  image_->Width = kSheetWidth;
  image_->Height = sheetHeight;
  image_->Rgba.resize(std::size_t(kSheetWidth) * sheetHeight * 4);
  for (int row = 0; row < sheetHeight; ++row) {
    const uchar* src = sheet.constScanLine(row);
    std::uint8_t* dst = image_->Rgba.data() + std::size_t(row) * kSheetWidth * 4;
    for (int col = 0; col < kSheetWidth; ++col) {
      const uchar intensity = src[col * 4];  // white on black: red equals the intensity
      dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
      dst[col * 4 + 3] = intensity;
    }
  }
  for (const auto& [c, at] : placed) {
    TGLGlyph& g = glyphs_[c];
    g.U0 = float(at.x()) / kSheetWidth;
    g.U1 = float(at.x() + g.Width) / kSheetWidth;
    g.V0 = float(at.y()) / sheetHeight;
    g.V1 = float(at.y() + g.Height) / sheetHeight;
  }
}

const TGLGlyph* TGLBitmapFont::Glyph(char32_t c) const {
  auto it = glyphs_.find(c);
  return it == glyphs_.end() ? nullptr : &it->second;
}

std::u32string TGLBitmapFont::Decode(const std::string& utf8) {
  const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const auto ucs4 = s.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

}  // namespace engine
