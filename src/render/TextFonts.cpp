#include "TextFonts.h"

#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

constexpr double pixelsPerInch = 96;
constexpr double pointsPerInch = 72;
// Remembered texts and fonts are dropped when there are more than this many,
// so a long editing session cannot grow them without end.
constexpr qsizetype rememberedTexts = 50000;
constexpr qsizetype rememberedFonts = 500;

template <typename Key, typename Value> void keepBounded(QHash<Key, Value> &hash, qsizetype limit)
{
    if (hash.size() >= limit)
        hash.clear();
}

// The value remembered for the text, or the one computed now and remembered.
template <typename Value, typename Compute>
Value remember(QHash<QString, Value> &remembered, const QString &text, Compute compute)
{
    auto found = remembered.constFind(text);
    if (found != remembered.constEnd())
        return *found;
    keepBounded(remembered, rememberedTexts);
    return *remembered.insert(text, compute(text));
}

// The glyph runs of a text and the width they take. On a page device the
// advances are the design's, unrounded.
template <typename Shaped> Shaped shape(const QString &text, const QFont &font, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(device != nullptr);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return {layout.glyphRuns(), line.isValid() ? line.naturalTextWidth() : 0};
}

QString fontKey(const TextMode &mode)
{
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(mode.font)
        .arg(mode.size)
        .arg(int(mode.bold))
        .arg(int(mode.italic))
        .arg(int(mode.strikethru))
        .arg(int(mode.underline));
}

} // namespace

QFont textModeFont(const TextMode &mode)
{
    QFont font(mode.font);
    // Qt refuses sizes below one pixel; a size of 0 points still gets a font.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(mode.size * pixelsPerInch / pointsPerInch))));
    font.setBold(mode.bold);
    font.setItalic(mode.italic);
    font.setStrikeOut(mode.strikethru);
    font.setUnderline(mode.underline);
    return font;
}

QFont pageFont(const TextMode &mode, double fontScale, const QPaintDevice &page, double unitsAcross)
{
    QFont font = textModeFont(mode);
    // The painter resolves point sizes with the device's resolution and then
    // maps logical units to the device, so the point size is chosen to come
    // out as size × fontScale points on paper.
    const double unitsPerInch = unitsAcross * page.logicalDpiX() / std::max(1, page.width());
    const double points = std::max(1, static_cast<int>(mode.size)) * fontScale;
    font.setPointSizeF(points * unitsPerInch / std::max(1, page.logicalDpiY()));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont outlineFont(const TextMode &mode)
{
    QFont font = textModeFont(mode);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

MeasuredFont::MeasuredFont(const QFont &font, QPaintDevice *device)
    : m_font(font), m_device(device), m_metrics(font, device), m_lineHeight(m_metrics.height()),
      m_spaceWidth(m_metrics.horizontalAdvance(QLatin1Char(' ')))
{}

int MeasuredFont::width(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    return remember(m_widths, text, [this](const QString &t) { return m_metrics.horizontalAdvance(t); });
}

QList<QGlyphRun> MeasuredFont::glyphRuns(const QString &text) const
{
    return shaped(text).runs;
}

double MeasuredFont::shapedWidth(const QString &text) const
{
    return text.isEmpty() ? 0 : shaped(text).width;
}

const MeasuredFont::Shaped &MeasuredFont::shaped(const QString &text) const
{
    auto found = m_shaped.constFind(text);
    if (found != m_shaped.constEnd())
        return *found;
    keepBounded(m_shaped, rememberedTexts);
    return *m_shaped.insert(text, shape<Shaped>(text, m_font, m_device));
}

std::shared_ptr<const MeasuredFont> FontCache::screenFont(const TextMode &mode)
{
    return remembered(m_fonts, mode, textModeFont);
}

std::shared_ptr<const MeasuredFont> FontCache::outlineFont(const TextMode &mode)
{
    return remembered(m_outlineFonts, mode, quillaby::outlineFont);
}

std::shared_ptr<const MeasuredFont> FontCache::remembered(FontTable &fonts, const TextMode &mode,
                                                          QFont (*makeFont)(const TextMode &))
{
    const QString key = fontKey(mode);
    auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    keepBounded(fonts, rememberedFonts);
    return *fonts.insert(key, std::make_shared<const MeasuredFont>(makeFont(mode)));
}

} // namespace quillaby
