#pragma once

#include "model/Records.h"
#include "model/TextLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <memory>

class QPaintDevice;

namespace quillaby {

// Fonts of text modes. A model pixel is 1/96 inch, so a text mode's size in
// points becomes a pixel size of size × 96 / 72, rounded to whole pixels as
// the screen fonts are. A face that is not installed falls back to what the
// system's font configuration offers; the layout then uses that font's metrics.
QFont textModeFont(const TextMode &mode);

// The same font for a page whose logical coordinates are unitsAcross units
// wide: its physical size is the text mode's size × fontScale points. It is not
// hinted: a unit of the page is several of the printer's dots, and glyphs fitted
// to a grid of units would be placed a unit off here and there.
QFont pageFont(const TextMode &mode, double fontScale, const QPaintDevice &page, double unitsAcross);

// The same font without hinting: its outlines and advances are the design's,
// scaled to the size and not fitted to the pixel grid, so that drawn through
// a scaling painter the glyphs come out as the typeface draws them at that
// scale, evenly spaced.
QFont outlineFont(const TextMode &mode);

// One font, measured and shaped for one kind of target (the model image, or
// the page device given; on a page with the typeface's own unrounded advances,
// so that a text ends where its shaped width says at any resolution). Widths and
// shaped texts are remembered: resolving
// fonts and shaping texts is most of the cost of composing, and the same
// texts come back at every composition.
class MeasuredFont final : public TextMetrics
{
public:
    explicit MeasuredFont(const QFont &font, QPaintDevice *device = nullptr);

    int width(const QString &text) const override;
    int lineHeight() const override { return m_lineHeight; }
    int spaceWidth() const override { return m_spaceWidth; }

    // The glyphs of a text placed with the top of its cell at (0, 0),
    // underline and strike-out included.
    QList<QGlyphRun> glyphRuns(const QString &text) const;
    // The advance of those glyphs, unrounded: where the last one ends.
    double shapedWidth(const QString &text) const;

private:
    struct Shaped
    {
        QList<QGlyphRun> runs;
        double width = 0;
    };
    const Shaped &shaped(const QString &text) const;

    QFont m_font;
    QPaintDevice *m_device;
    QFontMetrics m_metrics;
    int m_lineHeight;
    int m_spaceWidth;
    mutable QHash<QString, int> m_widths;
    mutable QHash<QString, Shaped> m_shaped;
};

// The screen fonts of text modes, kept from one composition to the next and
// shared by the text modes that name the same font. As TextModeMetrics it
// gives the screen fonts, with which the model image is laid out.
class FontCache final : public TextModeMetrics
{
public:
    std::shared_ptr<const MeasuredFont> screenFont(const TextMode &mode);
    const TextMetrics &metricsOf(const TextMode &mode) override { return *screenFont(mode); }
    // The unhinted font (outlineFont), in model pixels.
    std::shared_ptr<const MeasuredFont> outlineFont(const TextMode &mode);

private:
    using FontTable = QHash<QString, std::shared_ptr<const MeasuredFont>>;
    static std::shared_ptr<const MeasuredFont> remembered(FontTable &fonts, const TextMode &mode,
                                                          QFont (*makeFont)(const TextMode &));

    FontTable m_fonts;
    FontTable m_outlineFonts;
};

} // namespace quillaby
